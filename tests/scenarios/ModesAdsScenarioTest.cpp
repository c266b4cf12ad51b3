// The modes on the ad layer of a run from the splash (its managers on scripted networks): a
// survival game over whose revive video comes through the mediation manager's reward slot and
// revives once it earned, a video that did not earn (closed early, no fill anywhere) that
// leaves the revive and re-arms the button, the survival screens keeping the big banner
// hidden, the replay asking for its interstitial, and the tournament's indicator hiding the
// standard banner.
#include <gtest/gtest.h>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/SceneNames.h"
#include "game/ads/AdsFixture.h"
#include "game/match/barre.h"
#include "game/modes/AdsRewardedVideo.h"
#include "game/modes/SurvivorMapGeneration.h"

using namespace eng;
namespace names = game::names;
using adsfix::quickAds;

namespace {

const services::BannerView* view(services::AdNetwork& net, int id) { return net.banner(id); }

class ModesAds : public adsfix::AdsTest {
protected:
    // The ad layer up, at the menu; then the fight of `mode`.
    void fight(const std::string& adsScript, content::FightMode mode) {
        start({adsScript});
        content::registerScenes(*rt);
        startUp();
        content::FightSetup s;
        s.mode = mode;
        s.level = mode == content::FightMode::Story ? 1 : 0;
        content::startFight(*rt, s);
        run(0.1);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    game::barre& bar() { return *scene().findIncludingInactive(names::Blue.healthBar)->getComponent<game::barre>(); }
    int revivesLeft() { return scene().findObjectOfType<game::SurvivorMapGeneration>()->NumberReset; }
    void gameOver() {
        run(2);
        bar().Hp = 0;
        run(0.06);
        ASSERT_TRUE(scene().findIncludingInactive(names::ReplaySurvival)->activeInHierarchy());
    }
    void tap(const char* button) {
        SceneObject* b = scene().findIncludingInactive(button);
        const Vec3 p = Camera::main(scene())->worldToScreenPoint(b->transform().position());
        bar().finPartie({p.x, p.y});
    }
    std::string label(const char* button) {
        return scene().findIncludingInactive(button)->children().front()->getComponent<TextMesh>()->text;
    }
    // The big banner on show, as a screen before the result might have left it.
    const services::BannerView* bigBannerShown() {
        game::BigBanner::instance->bannerBigBannerShow();
        const services::BannerView* v = view(max(), ads().mrecView());
        EXPECT_TRUE(v && v->drawn());
        return v;
    }
};

struct Revive {
    const char* name;
    const char* rewarded;   // the rewarded format of both networks
    bool revives;
};

class ReviveThroughTheSlot : public ModesAds, public ::testing::WithParamInterface<Revive> {};

} // namespace

TEST_P(ReviveThroughTheSlot, AnEarnedVideoRevivesOnceAnyOtherKeepsTheReviveAndReArmsTheButton) {
    const Revive& c = GetParam();
    fight(quickAds(c.rewarded, c.rewarded), content::FightMode::Survival);
    ASSERT_NE(game::AdsRewardedVideo::instance, nullptr);
    EXPECT_EQ(game::RewardedVideo::provider, game::AdsRewardedVideo::instance) << "the ad manager's slot, not the stand-in";
    gameOver();
    const services::BannerView* big = bigBannerShown();
    tap(names::WatchVideo);
    EXPECT_FALSE(big->drawn()) << "the revive's request hides the big banner";
    EXPECT_EQ(label(names::WatchVideo), game::barre::kVideoComingLabel);
    ASSERT_TRUE(runUntil([] { return !game::AdsRewardedVideo::instance->busy(); }, 40)) << "one answer comes";
    runUntilAdGone();   // the fight goes on once the video is off the screen
    run(0.1);
    if (c.revives) {
        EXPECT_FLOAT_EQ(bar().Hp, 1);
        EXPECT_EQ(revivesLeft(), 0) << "spent when it paid";
        EXPECT_FALSE(scene().findIncludingInactive(names::ReplaySurvival)->activeInHierarchy());
        // The slot is clear: another video (a legacy button's) pays the revive no second time.
        ads().ShowRewardedAd();
        runUntilAdGone();
        run(2);
        EXPECT_EQ(revivesLeft(), 0);
        return;
    }
    EXPECT_LE(bar().Hp, 0) << "no revive";
    EXPECT_EQ(revivesLeft(), 1) << "the revive is kept";
    EXPECT_FALSE(game::barre::ischeckAd2);
    EXPECT_EQ(label(names::WatchVideo), game::barre::kNoVideoLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Videos, ReviveThroughTheSlot,
    ::testing::Values(Revive{"Earned", R"("rewarded": {"loadDelay": 0.1, "shows": ["shown-earned-closed"]})", true},
                      Revive{"EarnedAfterTheClose", R"("rewarded": {"loadDelay": 0.1, "shows": ["earned-after-close"]})", true},
                      Revive{"ClosedEarly", R"("rewarded": {"loadDelay": 0.1, "shows": ["closed-early"]})", false},
                      Revive{"FailedToDisplay", R"("rewarded": {"loadDelay": 0.1, "shows": ["failed-to-display"]})", false},
                      Revive{"NoFillAnywhere", R"("rewarded": {"loads": ["no-fill"]})", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ModesAds, TheReplayAsksForItsInterstitialAndKeepsTheBigBannerHidden) {
    fight(quickAds(), content::FightMode::Survival);
    gameOver();
    run(40);   // the pacing gate is open again after the remote value's interval
    const int asked = caller().requests();
    const services::BannerView* big = bigBannerShown();
    tap(names::ReplaySurvival);
    EXPECT_EQ(caller().requests(), asked + 1) << "the replay's interstitial";
    EXPECT_FALSE(big->drawn());
}

TEST_F(ModesAds, TheTournamentsIndicatorHidesTheStandardBanner) {
    start({quickAds()});
    content::registerScenes(*rt);
    startUp();
    admobManager().bannerShow();
    const services::BannerView* banner = view(admob(), game::AdmobIntilization::bannerView);
    ASSERT_TRUE(banner && banner->drawn()) << "the standard banner is up at the menu";
    content::FightSetup s;
    s.mode = content::FightMode::Story;
    s.level = 1;
    content::startFight(*rt, s);
    run(0.1);
    ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    EXPECT_FALSE(view(admob(), game::AdmobIntilization::bannerView)->drawn());
}
