// The fight's skin offer in the real fight scene, on the ad layer of a run from the splash
// (its networks scripted): the panel comes on the third one-player round against the AI and
// in no other mode; the fighters stay where they stand while it is up; its countdown closes it
// and the fight starts; a paid video opens the offered skin and the blue fighter wears it; a
// video that did not pay opens nothing and the fight starts; Enter and Escape work it; and
// without a video to pay for it the panel is not shown at all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/ads/AdsFixture.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"
#include "game/match/barre.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/ManualChangeBodyPart.h"
#include "game/menus/SelectItemsScript.h"
#include "support/ScreenSpot.h"

using namespace eng;
namespace names = game::names;
namespace keys = game::keys;
using adsfix::quickAds;
using game::GameBeginManager;

namespace {

std::string rewarded(const std::string& shows) {
    return quickAds(R"("rewarded": {"loadDelay": 0.1, "shows": )" + shows + "}");
}

class FightOfferScenario : public adsfix::AdsTest {
protected:
    // The ad layer up at the menu, then a fight of `setup`, as its `load`-th one-player load
    // (the loads before it counted as played rounds).
    void fight(const adsfix::Scripts& scripts, content::FightSetup setup = {}, int load = 3) {
        start(scripts);
        content::registerScenes(*rt);
        startUp();
        GameBeginManager::countLEvels = load - 1;
        content::startFight(*rt, setup);
        run(0.1);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    void fight(const std::string& ads, content::FightSetup setup = {}, int load = 3) {
        fight(adsfix::Scripts{ads}, setup, load);
    }
    // A new run of the game, for a second case in the same test.
    void restart() {
        rt.reset();
        game::resetStatics();
        rt = std::make_unique<eng::Runtime>();
    }
    SceneObject* panel() { return scene().findIncludingInactive("Skin Offer"); }
    bool panelUp() { return panel() && panel()->activeInHierarchy(); }
    Button& button(const char* name) { return *scene().findIncludingInactive(name)->getComponent<Button>(); }
    std::string countdown() { return scene().findIncludingInactive("Skin Offer Countdown")->getComponent<Text>()->text; }
    std::vector<Vec3> poses() {
        std::vector<Vec3> at;
        for (const char* root : {names::Blue.root, names::Red.root})
            for (RigidBody* rb : scene().find(root)->getComponentsInChildren<RigidBody>()) at.push_back(rb->transform().position());
        return at;
    }
    static float moved(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
        float most = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) most = std::max(most, (a[i] - b[i]).magnitude());
        return most;
    }
    // The skins the blue fighter's parts show.
    std::vector<int> blueSkins() {
        std::vector<int> k;
        for (game::ChangeBodyPart* p : scene().find(names::Blue.root)->getComponentsInChildren<game::ChangeBodyPart>(true))
            k.push_back(p->shownSkin());
        return k;
    }
    void key(int code) {
        rt->input().setKey(code, true);
        frame();
        rt->input().setKey(code, false);
        frame();
    }
    // The fight has started: the fighters are free and their drivers run.
    void expectFightStarted() {
        EXPECT_FALSE(panelUp());
        EXPECT_FALSE(GameBeginManager::isStop);
        run(1.5);
        RigidBody* torso = scene().find(names::Blue.torso)->getComponent<RigidBody>();
        EXPECT_EQ(torso->constraints(), unsigned(ConstraintNone)) << "the opening freeze ran down";
    }
};

} // namespace

// Round after round: the first two loads offer nothing, the third shows the panel with the
// drawn skin on its small fighter.
TEST_F(FightOfferScenario, TheThirdOnePlayerRoundAgainstTheAiOpensOnTheSkinPanel) {
    fight(rewarded(R"(["shown-earned-closed"])"), {}, 1);
    EXPECT_FALSE(panelUp());
    EXPECT_FALSE(GameBeginManager::isStop);
    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE(round);
        run(2);
        const int loads = rt->scenes().loadCount();
        scene().findIncludingInactive(round == 2 ? names::Red.healthBar : names::Blue.healthBar)
            ->getComponent<game::barre>()->Hp = 0;   // one round each, so the match goes on
        ASSERT_TRUE(runUntil([&] { return rt->scenes().loadCount() > loads; }, 20)) << "the next round";
        run(0.1);
        EXPECT_EQ(panelUp(), round == 3);
    }
    const int offered = GameBeginManager::outfitnum;
    EXPECT_GE(offered, 3);
    EXPECT_LE(offered, 25);
    EXPECT_TRUE(GameBeginManager::isStop) << "the fighters wait for the panel";
    EXPECT_EQ(countdown(), "00:05");
    for (game::ManualChangeBodyPart* p : panel()->getComponentsInChildren<game::ManualChangeBodyPart>())
        EXPECT_EQ(p->shownSkin(), offered) << "the small fighter wears the offer";
    EXPECT_FALSE(scene().findIncludingInactive(names::RightJoystick)->activeInHierarchy()) << "the stick waits too";
}

struct Mode {
    const char* name;
    content::FightSetup setup;
};

content::FightSetup setupOf(content::FightMode mode, bool onePlayer = true) {
    content::FightSetup s;
    s.mode = mode;
    s.onePlayer = onePlayer;
    s.level = mode == content::FightMode::Story ? 1 : 0;
    return s;
}

class NoOfferIn : public FightOfferScenario, public ::testing::WithParamInterface<Mode> {};

TEST_P(NoOfferIn, TheModeNeverShowsThePanelAndTheFightStarts) {
    fight(rewarded(R"(["shown-earned-closed"])"), GetParam().setup);
    EXPECT_FALSE(panelUp());
    EXPECT_FALSE(GameBeginManager::isStop);
}

INSTANTIATE_TEST_SUITE_P(Modes, NoOfferIn,
                         ::testing::Values(Mode{"Tournament", setupOf(content::FightMode::Tournament)},
                                           Mode{"Survival", setupOf(content::FightMode::Survival)},
                                           Mode{"TwoPlayers", setupOf(content::FightMode::Duel, false)},
                                           Mode{"Practice", setupOf(content::FightMode::Practice)}),
                         [](const auto& p) { return std::string(p.param.name); });

// No video can pay: no ad layer's video loaded (--no-ads), or none of the networks filled.
TEST_F(FightOfferScenario, WithoutAVideoToPayThePanelIsNotShown) {
    for (bool noAds : {true, false}) {
        SCOPED_TRACE(noAds ? "--no-ads" : "no fill");
        adsfix::Scripts s{quickAds(R"("rewarded": {"loads": ["no-fill"]})", R"("rewarded": {"loads": ["no-fill"]})")};
        s.noAds = noAds;
        fight(s);
        EXPECT_FALSE(panelUp());
        EXPECT_FALSE(GameBeginManager::isStop);
        restart();
    }
}

TEST_F(FightOfferScenario, TheFightersStayStillUntilTheCountdownClosesThePanel) {
    fight(rewarded(R"(["shown-earned-closed"])"));
    ASSERT_TRUE(panelUp());
    const int offered = GameBeginManager::outfitnum;
    const std::vector<Vec3> before = poses();
    run(3.1);
    EXPECT_EQ(countdown(), "00:02");
    run(1);
    EXPECT_EQ(countdown(), "00:01");
    EXPECT_TRUE(panelUp());
    EXPECT_LT(moved(before, poses()), 0.01f) << "a fighter moved under the panel";
    run(1);
    EXPECT_EQ(countdown(), "00:00");
    expectFightStarted();
    EXPECT_FALSE(store().isUnlocked(keys::SkinLocked, offered)) << "no video, no skin";
    EXPECT_GT(moved(before, poses()), 0.01f) << "the fight goes on";
}

TEST_F(FightOfferScenario, APaidVideoOpensTheSkinAndTheBlueFighterWearsIt) {
    fight(rewarded(R"(["shown-earned-closed"])"));
    ASSERT_TRUE(panelUp());
    const int offered = GameBeginManager::outfitnum;
    const int coins = store().get(keys::Coins);
    const std::vector<Vec3> before = poses();
    button("Skin Offer Watch Video").onClick();
    ASSERT_TRUE(adOnScreen());
    ASSERT_TRUE(runUntilAdGone());
    EXPECT_LT(moved(before, poses()), 0.01f) << "a fighter moved under the video";
    run(0.1);
    EXPECT_TRUE(store().isUnlocked(keys::SkinLocked, offered));
    for (int k : blueSkins()) EXPECT_EQ(k, offered) << "the blue fighter wears the new skin";
    EXPECT_EQ(game::SelectItemsScript::_selectSkinNum, offered);
    EXPECT_EQ(store().get(keys::Coins), coins) << "a video costs no coins";
    expectFightStarted();
}

struct Unpaid {
    const char* name;
    const char* shows;
};

class AVideoThatDoesNotPay : public FightOfferScenario, public ::testing::WithParamInterface<Unpaid> {};

TEST_P(AVideoThatDoesNotPay, OpensNothingAndTheFightStarts) {
    fight(rewarded(GetParam().shows));
    ASSERT_TRUE(panelUp());
    const int offered = GameBeginManager::outfitnum;
    const int chosen = game::SelectItemsScript::_selectSkinNum;
    button("Skin Offer Watch Video").onClick();
    runUntilAdGone();
    ASSERT_TRUE(runUntil([&] { return !panelUp(); }, 10)) << "the countdown closes the panel";
    EXPECT_FALSE(store().isUnlocked(keys::SkinLocked, offered));
    EXPECT_EQ(game::SelectItemsScript::_selectSkinNum, chosen);
    for (int k : blueSkins()) EXPECT_EQ(k, chosen);
    expectFightStarted();
}

INSTANTIATE_TEST_SUITE_P(Videos, AVideoThatDoesNotPay,
                         ::testing::Values(Unpaid{"ClosedEarly", R"(["closed-early"])"},
                                           Unpaid{"FailedToDisplay", R"(["failed-to-display"])"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FightOfferScenario, EnterWatchesTheVideoAndEscapeClosesThePanel) {
    fight(rewarded(R"(["shown-earned-closed"])"));
    ASSERT_TRUE(panelUp());
    key(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(adOnScreen()) << "the first Enter presses WATCH VIDEO";
    runUntilAdGone();
    run(0.1);
    EXPECT_TRUE(store().isUnlocked(keys::SkinLocked, game::SelectItemsScript::_selectSkinNum));
    expectFightStarted();

    restart();
    fight(rewarded(R"(["shown-earned-closed"])"));
    ASSERT_TRUE(panelUp());
    const int offered = GameBeginManager::outfitnum;
    rt->input().pressBack();
    frame();
    EXPECT_EQ(rt->clock().timeScale(), 1) << "the back key closed the panel, not asked to quit the game";
    EXPECT_FALSE(store().isUnlocked(keys::SkinLocked, offered));
    expectFightStarted();
}

// The panel on a 4:3, a 16:9 and a 20:9 screen: its texts and buttons on the screen and on
// its card, apart from each other. With DUEL_SHOTS=folder the frames are written there as
// offer-WxH.png to be looked at.
TEST_F(FightOfferScenario, ThePanelFitsEveryScreenShape) {
    fight(rewarded(R"(["shown-earned-closed"])"));
    ASSERT_TRUE(panelUp());
    struct Size {
        int w, h;
    };
    for (Size size : {Size{800, 600}, Size{1280, 720}, Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        rt->setScreenSize(size.w, size.h);
        std::unique_ptr<Renderer> renderer = Renderer::createOffscreen(size.w, size.h, *rt);
        ASSERT_TRUE(renderer);
        rt->setRenderer(renderer.get());
        frame();
        frame();
        const Rect screen{0, 0, float(size.w), float(size.h)};
        const Rect slot = testsupport::screenRect(scene(), "Skin Offer Slot");
        std::vector<Rect> pieces;
        for (const char* n : {"Skin Offer Title", "Skin Offer Text", "Skin Offer Watch Video", "Skin Offer Countdown",
                              "Skin Offer Close"}) {
            const Rect r = testsupport::screenRect(scene(), n);
            EXPECT_GT(r.width, 0) << n;
            EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.x + r.width <= screen.width &&
                        r.y + r.height <= screen.height) << n << " off the screen";
            pieces.push_back(r);
        }
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            const Rect& r = pieces[i];
            EXPECT_TRUE(r.x >= slot.x && r.x + r.width <= slot.x + slot.width + 1) << i << " off the card";
        }
        if (const char* dir = std::getenv("DUEL_SHOTS")) {
            renderer->render();
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(renderer->readPixels(rgba));
            EXPECT_TRUE(eng::writePng(std::string(dir) + "/offer-" + std::to_string(size.w) + "x" +
                                          std::to_string(size.h) + ".png",
                                      size.w, size.h, 4, rgba.data()));
        }
        rt->setRenderer(nullptr);
    }
}
