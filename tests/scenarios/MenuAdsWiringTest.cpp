// The menu's places of the ad layer, played with the services up: the settings panel shows the
// big banner and its cross hides it again, the first screen never shows it, and the touch
// menu's privacy rows are the notice's own accept and visit.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/GameStatics.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BigBanner.h"
#include "game/ads/privacypolicy.h"
#include "game/match/GameManager.h"
#include "services/Services.h"
#include "services/ads/AdNetwork.h"

namespace {

// Runs the whole program headless in this process and looks at its state from a hook called before
// each frame. Each test passes play() a tap script and a lambda; play() writes the script and the
// ad settings into the temporary folder, and the lambda samples the menu at chosen frames. The run
// is over when play() returns, so game objects are read inside the lambda and only copied results
// are checked after it. Statics outlive a run, hence the reset on both sides of each test.
class MenuAdsWiring : public ::testing::Test {
protected:
    void SetUp() override { game::resetStatics(); }
    void TearDown() override { game::resetStatics(); }

    storetest::TempFolder folder;

    int play(const std::string& script, long long frames, const std::function<void(long long)>& watch) {
        const std::string path = folder.file("script.txt");
        // The unnamed stream closes at the end of the statement, so the script is fully on disk
        // before app::run is given its path.
        std::ofstream(path) << script;
        app::Options o;
        o.headless = true;
        o.seed = 5;
        o.frames = frames;
        o.prefsPath = folder.file("prefs");
        o.script = path;
        o.ads = folder.file("ads.json");
        std::ofstream(o.ads) << R"({"mediation": {"initDelay": 0.1, "mrec": {"loadDelay": 0.1}},
                                    "second": {"initDelay": 0.1, "mrec": {"loadDelay": 0.1}}})";
        o.consent = folder.file("consent.json");
        std::ofstream(o.consent) << R"({"required": false})";
        app::RunHooks hooks;
        // Holding watch by reference is sound because app::run returns before play() does.
        hooks.beforeFrame = [&watch](long long frame, eng::Input&, float&) { watch(frame); };
        return app::run(o, hooks);
    }
    // The medium rectangle on screen, of either network.
    static bool bigBannerDrawn() {
        // Either network may hold the rectangle, so the mediation view is tried first and the
        // second network's after it. Before the services or the manager exist, a missing one
        // counts as not drawn.
        services::Services* s = game::outside();
        if (!s) return false;
        if (game::AdsManager::instance)
            if (const services::BannerView* v = s->ads().mediation().banner(game::AdsManager::instance->mrecView()))
                if (v->drawn()) return true;
        const services::BannerView* v = s->ads().second().banner(game::BigBanner::bannerView);
        return v && v->drawn();
    }
};

TEST_F(MenuAdsWiring, TheSettingsPanelShowsTheBigBannerAndItsCrossHidesIt) {
    // The big banner's view is made and loaded hidden 6 s into the run (frame 300).
    const std::string script = R"(400 tap "Settings Button"
+20 tap "Settings Close"
)";
    // Each flag starts at the value that fails its check, so a sampled frame that is never reached
    // cannot pass unnoticed.
    bool before = true, onPanel = false, after = true, loaded = false;
    play(script, 440, [&](long long f) {
        if (f == 398) {
            loaded = game::AdsManager::instance && (game::AdsManager::instance->mrecView() != 0 || game::BigBanner::bannerView != 0);
            before = bigBannerDrawn();
        }
        // The taps fall on frames 400 and 420, so 410 lies between them and 430 after both.
        if (f == 410) onPanel = bigBannerDrawn();
        if (f == 430) after = bigBannerDrawn();
    });
    ASSERT_TRUE(loaded) << "a medium rectangle was loaded by then";
    EXPECT_FALSE(before) << "the first screen keeps clear of the big banner";
    EXPECT_TRUE(onPanel);
    EXPECT_FALSE(after);
}

TEST_F(MenuAdsWiring, TheTouchMenusPrivacyRowsAreTheNoticesAcceptAndVisit) {
    const std::string script = "";
    bool checked = false;
    play(script, 150, [&](long long f) {
        // By frame 130 the splash has given way to the menu.
        if (f != 130) return;
        game::GameManager* gm = game::GameManager::instance;
        game::privacypolicy* pp = game::privacypolicy::insatnce;
        // A failed ASSERT leaves only the lambda, before the pointers below are used.
        ASSERT_TRUE(gm && pp);
        ASSERT_TRUE(pp->pp);
        eng::SceneObject* row = gm->scene().createObject("visit");
        pp->pp->setActive(true);
        // Clearing the setting and showing the notice first means that only the touchRows call can
        // account for the changes checked below.
        gm->runtime().prefs().setInt("ppAccept", 0);
        const int pagesBefore = int(gm->runtime().device().openedUrls().size());
        gm->touchRows(*row);
        EXPECT_EQ(gm->runtime().prefs().getInt("ppAccept"), 1);
        EXPECT_FALSE(pp->pp->activeSelf()) << "the notice is put away";
        // This must stop on failure, as back() on an empty list is undefined.
        ASSERT_EQ(int(gm->runtime().device().openedUrls().size()), pagesBefore + 1);
        EXPECT_EQ(gm->runtime().device().openedUrls().back(), pp->policyUrl);
        EXPECT_TRUE(row->parent() == nullptr || row->parent()->activeSelf()) << "nothing else is hidden";
        checked = true;
    });
    EXPECT_TRUE(checked);
}

} // namespace
