// What a player sees of the ads: the full-screen card with its network, countdown, progress
// and close button (closing a video early forfeits its reward), and the banners as panels at
// their positions that open their page when tapped.
#include "AdsFixture.h"

#include <SDL_scancode.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdOverlay.h"

namespace {

using adsfix::AdsTest;
using adsfix::quickAds;

// Drives the ad overlay headless and reads back the panels and texts a player would see. Each test
// builds the ad layer with start(), steps past the start-up schedule, asks for an ad or banner,
// and runs some frames before it checks anything. The helpers dereference the overlay's static
// instance unchecked, so they are usable only after start().
class Overlay : public AdsTest {
protected:
    game::AdOverlay& overlay() { return *game::AdOverlay::instance; }
    bool cardUp() { return overlay().fullScreen->activeInHierarchy(); }
    bool closeOffered() { return overlay().closeButton->activeInHierarchy(); }
};

// The first look comes half a second in, before a close may be offered; two more seconds carry the
// ad past the two-second mark.
TEST_F(Overlay, TheInterstitialsCardCountsDownAndOffersItsCloseAfterTwoSeconds) {
    start({quickAds()});
    startUpToAnOpenGate();
    EXPECT_FALSE(cardUp());
    caller().callads();
    run(0.5);
    ASSERT_TRUE(cardUp());
    EXPECT_EQ(overlay().networkText->text, "AppLovin MAX");
    EXPECT_EQ(overlay().kindText->text, "TEST INTERSTITIAL AD");
    EXPECT_EQ(overlay().countdownText->text, "Ad ends in 5 s");
    EXPECT_FALSE(overlay().progressBar->activeInHierarchy()) << "no progress bar on an interstitial";
    EXPECT_FALSE(closeOffered());
    run(2);
    ASSERT_TRUE(closeOffered());
    EXPECT_EQ(overlay().closeLabel->text, "CLOSE  X");
    overlay().closeAd();
    run(0.1);
    EXPECT_FALSE(cardUp());
    EXPECT_FALSE(adOnScreen());
}

TEST_F(Overlay, AVideoShowsItsProgressAndItsEarlyCloseForfeitsTheReward) {
    start({quickAds()});
    startUp();
    int paid = 0;
    ads().setRewarded(caller().liveToken(), [&paid] { ++paid; });
    ads().ShowRewardedAd();
    // At most 5.4 of the ten seconds have played, so about 4.6 remain and the countdown rounds
    // them up to 5.
    run(5.4);   // half of the ten-second video
    ASSERT_TRUE(cardUp());
    EXPECT_TRUE(overlay().progressBar->activeInHierarchy());
    const float played = s().ads().screen().current()->progress();
    EXPECT_NEAR(played, 0.5f, 0.05f);
    // The fill is compared with the progress the screen itself reports, so a frame's delay in
    // starting the video cannot upset the exact match.
    EXPECT_FLOAT_EQ(float(overlay().progressFill->sizeDelta.x), overlay().progressWidth * played);
    EXPECT_EQ(overlay().countdownText->text, "Reward in 5 s");
    ASSERT_TRUE(closeOffered());
    EXPECT_EQ(overlay().closeLabel->text, "CLOSE (NO REWARD)");
    // The key is down for exactly one frame. The two seconds after it give a late reward time to
    // arrive, so a count of zero means it was forfeited.
    rt->input().setKey(SDL_SCANCODE_RETURN, true);   // the close by the keys
    frame();
    rt->input().setKey(SDL_SCANCODE_RETURN, false);
    run(2);
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(paid, 0);
}

TEST_F(Overlay, BannersArePanelsAtTheirPositionsAndATapOpensTheirPage) {
    start({quickAds()});
    startUp();
    game::BigBanner::instance->bannerBigBannerShow();
    run(0.1);
    int drawn = 0;
    bool sawBottom = false, sawBottomLeft = false;
    // Slots are recognised by anchor and size, so their order in the array does not matter; the
    // count of two rules out a stray third panel.
    for (const game::AdOverlay::BannerSlot& b : overlay().banners) {
        if (!b.panel->activeInHierarchy()) continue;
        ++drawn;
        auto* rtf = b.panel->getComponent<eng::RectTransform>();
        const eng::Vec2 anchor = rtf->anchorMin;
        const eng::Vec2 size = rtf->sizeDelta;
        if (anchor == eng::Vec2{0.5f, 0} && size == eng::Vec2{320, 50}) sawBottom = true;
        if (anchor == eng::Vec2{0, 0} && size == eng::Vec2{300, 250}) sawBottomLeft = true;
    }
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(sawBottom) << "the standard banner at the bottom";
    EXPECT_TRUE(sawBottomLeft) << "the big banner at the bottom left";
    for (int i = 0; i < game::AdOverlay::kBannerSlots; ++i)
        if (overlay().banners[size_t(i)].network == 1) overlay().tapBanner(i);
    run(0.1);
    EXPECT_TRUE(overlay().page->activeInHierarchy());
    EXPECT_EQ(rt->clock().timeScale(), 0.0f);
    // The open page has stopped game time, but run() counts frames, so the page can still time out
    // without any input.
    run(3.5);
    EXPECT_FALSE(overlay().page->activeInHierarchy());
    EXPECT_EQ(rt->clock().timeScale(), 1.0f) << "back from the page, and no app-open ad for it";
    EXPECT_EQ(admob().showsStarted(services::AdFormat::AppOpen), 0);
}

} // namespace
