// The watch-video buttons through the real ad layer (scripted networks): the menu's VIDEO
// opens the locked item it was pointed at when the video was asked for, and nothing for a
// video closed early or failed; an open item asks for no video; the wheel's video gives a
// spin; the fight's offer panel (skin or wings) pays only an offered locked item, closes on
// its reward, and its countdown waits while the video plays.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsFixture.h"
#include "game/match/GameBeginManager.h"
#include "game/match/Revive.h"
#include "game/menus/MiniGame_Controller.h"
#include "game/menus/OnGameRewardScript.h"
#include "game/menus/RewardedVideoAdCaller.h"
#include "game/menus/SelectItemsScript.h"

using game::GameBeginManager;
using game::RewardedVideoAdCaller;
using game::SelectItemsScript;
namespace keys = game::keys;

namespace {

std::string videos(const std::string& shows) {
    return adsfix::quickAds(R"("rewarded": {"loadDelay": 0.1, "duration": 2, "shows": )" + shows + "}");
}

class RewardVideo : public adsfix::AdsTest {
protected:
    // The ad layer up, then the menu on a store with the first run made.
    SelectItemsScript& menuWith(const std::string& shows) {
        start({videos(shows)});
        content::registerScenes(*rt);
        startUp();
        rt->loadScene(content::kMenuScene);
        frame();
        SelectItemsScript& m = *SelectItemsScript::instance;
        m.selectionPlayerpanel(0);
        return m;
    }
    RewardedVideoAdCaller& caller(SelectItemsScript& m) { return *m.watchVideoBtn->getComponent<RewardedVideoAdCaller>(); }
    // VIDEO pressed, the video played to its end and a moment for a late reward.
    void watch(SelectItemsScript& m) {
        m.watchVideoBtn->getComponent<eng::Button>()->onClick();
        runUntilAdGone();
        run(2);
    }
};

// The button follows the taps: a locked weapon, then a locked skin, then the video: the skin.
TEST_F(RewardVideo, TheVideoPaysTheLockedItemOnShowWhenItIsAskedFor) {
    SelectItemsScript& m = menuWith(R"(["shown-earned-closed"])");
    m.WeaponSelection(5);
    m.skinSelection(7);
    watch(m);
    EXPECT_TRUE(store().isUnlocked(keys::SkinLocked, 7));
    EXPECT_FALSE(store().isUnlocked(keys::WeaponLocked, 5));
    EXPECT_EQ(SelectItemsScript::_selectSkinNum, 7) << "and chosen";
    EXPECT_FALSE(m.watchVideoBtn->activeSelf());
    EXPECT_EQ(store().get(keys::Coins), 1000);
}

// The reward is the offer taken at the press: a tap on another locked item while the video
// plays (or a later re-pointing of the button) does not change what it pays.
TEST_F(RewardVideo, ATapWhileTheVideoPlaysDoesNotChangeWhatItPays) {
    SelectItemsScript& m = menuWith(R"(["shown-earned-closed"])");
    m.WeaponSelection(5);
    m.watchVideoBtn->getComponent<eng::Button>()->onClick();
    ASSERT_TRUE(adOnScreen());
    m.skinSelection(7);   // re-points the button
    runUntilAdGone();
    run(2);
    EXPECT_TRUE(store().isUnlocked(keys::WeaponLocked, 5));
    EXPECT_FALSE(store().isUnlocked(keys::SkinLocked, 7));
}

struct NoPay {
    const char* name;
    const char* shows;
    bool closeByHand;
};

class VideosThatDoNotPay : public RewardVideo, public ::testing::WithParamInterface<NoPay> {};

TEST_P(VideosThatDoNotPay, UnlockNothing) {
    SelectItemsScript& m = menuWith(GetParam().shows);
    m.WeaponSelection(5);
    m.watchVideoBtn->getComponent<eng::Button>()->onClick();
    if (GetParam().closeByHand) {
        run(0.5);
        ASSERT_TRUE(s().ads().screen().close());
    }
    runUntilAdGone();
    run(RewardedVideoAdCaller::kShowWait + 1);   // a video that never showed is over after the wait
    EXPECT_FALSE(store().isUnlocked(keys::WeaponLocked, 5));
    EXPECT_TRUE(m.watchVideoBtn->activeSelf()) << "the buttons stay as they were";
    EXPECT_FALSE(caller(m).videoPlaying()) << "the video is over";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideosThatDoNotPay,
                         ::testing::Values(NoPay{"ClosedEarly", R"(["closed-early"])", false},
                                           NoPay{"ClosedByThePlayer", R"(["shown-earned-closed"])", true},
                                           NoPay{"FailedToDisplay", R"(["failed-to-display"])", false}),
                         [](const auto& c) { return std::string(c.param.name); });

// An item open already (another copy of the game opened it) is never offered a video.
TEST_F(RewardVideo, AnOpenItemAsksForNoVideo) {
    SelectItemsScript& m = menuWith(R"(["shown-earned-closed"])");
    m.WeaponSelection(5);
    store().setNumbered(keys::WeaponLocked, 5, 1);
    m.watchVideoBtn->getComponent<eng::Button>()->onClick();
    EXPECT_FALSE(adOnScreen());
    EXPECT_FALSE(caller(m).videoPlaying());
}

TEST_F(RewardVideo, TheWheelsVideoGivesOneSpin) {
    SelectItemsScript& m = menuWith(R"(["shown-earned-closed"])");
    m.openPrizeWheel();
    run(0.1);
    auto& wheel = *m.prizeWheelPanel->getComponent<game::MiniGame_Controller>();
    wheel.mNumFreeRounds = 0;
    for (eng::SceneObject* o : m.prizeWheelPanel->transform().child(0).object().children())
        if (o->name() == "Wheel Video") o->getComponent<eng::Button>()->onClick();
    ASSERT_TRUE(adOnScreen());
    runUntilAdGone();
    run(8);
    EXPECT_EQ(wheel.granted(), 1);
    EXPECT_EQ(wheel.mNumPayedRounds, 1);
}

// ------------------------------------------------------------------ the fight's offer panel

class FightOffer : public RewardVideo {
protected:
    struct Panel {
        eng::SceneObject* object;
        game::OnGameRewardScript* offer;
        RewardedVideoAdCaller* caller;
        game::Revive* countdown;
    };
    std::vector<eng::SceneObject*> wings;
    GameBeginManager* gbm = nullptr;

    void fight(const std::string& shows) {
        start({videos(shows)});
        startUp();
        eng::SceneObject* boot = scene().createObject("Boot");
        boot->setActive(false);   // its bootstrap is not under test: only its skin and wings changes
        gbm = &boot->addComponent<GameBeginManager>();
        for (int i = 0; i < 4; ++i) wings.push_back(scene().createObject("Wings " + std::to_string(i)));
        gbm->wings = wings;
        GameBeginManager::isStop = true;
        scene().commit();
    }
    Panel panel(bool ofWings) {
        eng::SceneObject* o = scene().createObject(ofWings ? "Wings Offer" : "Skin Offer");
        o->setActive(false);
        auto& offer = o->addComponent<game::OnGameRewardScript>();
        offer.ischeckWings = ofWings;
        std::vector<eng::SceneObject*> previews;
        for (int i = 0; i < 4; ++i) previews.push_back(scene().createObject("Preview " + std::to_string(i), o));
        offer.wings = previews;
        auto& c = o->addComponent<RewardedVideoAdCaller>();
        (ofWings ? c.isGamewings : c.isGameSkin) = true;
        c._gamebeginManager = gbm;
        c.panel = o;
        auto& r = o->addComponent<game::Revive>();
        r.TimeCount = 5;
        o->setActive(true);
        scene().commit();
        frame();
        return {o, &offer, &c, &r};
    }
};

TEST_F(FightOffer, TheOfferedSkinIsOpenedWornAndChosenAndThePanelCloses) {
    fight(R"(["shown-earned-closed"])");
    GameBeginManager::outfitnum = 9;
    SelectItemsScript::_selectSkinNum = 2;
    Panel p = panel(false);
    ASSERT_TRUE(p.object->activeSelf());
    p.caller->WatchRewardedVideo();
    ASSERT_TRUE(adOnScreen());
    runUntilAdGone();
    run(1);
    EXPECT_TRUE(store().isUnlocked(keys::SkinLocked, 9));
    EXPECT_EQ(SelectItemsScript::_selectSkinNum, 9);
    EXPECT_EQ(GameBeginManager::outfitnum, 0);
    EXPECT_FALSE(GameBeginManager::isStop) << "the fighters go";
    EXPECT_FALSE(p.object->activeSelf());
}

// No skin drawn (0) or a skin outside the offered range: the panel hides itself, and its
// button asks for nothing, so the player's skin stays.
TEST_F(FightOffer, NoSkinOfTheOfferedRangeMeansNoOfferAndTheChosenSkinStays) {
    fight(R"(["shown-earned-closed"])");
    for (int drawn : {0, 2, 26}) {
        SCOPED_TRACE(drawn);
        GameBeginManager::outfitnum = drawn;
        SelectItemsScript::_selectSkinNum = 4;
        Panel p = panel(false);
        EXPECT_FALSE(p.object->activeSelf()) << "nothing to offer";
        p.caller->WatchRewardedVideo();
        EXPECT_FALSE(adOnScreen());
        p.caller->VideoWatches();   // even a reward that came some other way
        EXPECT_EQ(SelectItemsScript::_selectSkinNum, 4);
        EXPECT_FALSE(store().isUnlocked(keys::SkinLocked, drawn));
    }
}

// The wings offer: a pick that is open already is never offered; a locked one is worn in
// this fight and opened, and the menu's wings stay as chosen.
TEST_F(FightOffer, TheWingsOfferShowsOnlyLockedWingsAndLeavesTheMenusChoice) {
    fight(R"(["shown-earned-closed"])");
    for (int n = 0; n < 4; ++n) store().setNumbered(keys::WingsLocked, n, 1);
    EXPECT_FALSE(panel(true).object->activeSelf()) << "every pick is open";
    for (int n = 0; n < 4; ++n) rt->prefs().deleteKey(keys::numbered(keys::WingsLocked, n));
    SelectItemsScript::_selectWingsNum = 0;
    Panel p = panel(true);
    ASSERT_TRUE(p.object->activeSelf());
    const int offered = game::OnGameRewardScript::wingsNum;
    for (size_t i = 0; i < p.offer->wings.size(); ++i) { EXPECT_EQ(p.offer->wings[i]->activeSelf(), int(i) == offered); }
    p.caller->WatchRewardedVideo();
    game::OnGameRewardScript::wingsNum = (offered + 1) % 4;   // a later draw does not change what is paid
    runUntilAdGone();
    run(1);
    EXPECT_TRUE(store().isUnlocked(keys::WingsLocked, offered));
    EXPECT_TRUE(wings[size_t(offered)]->activeSelf()) << "worn in this fight";
    EXPECT_EQ(SelectItemsScript::_selectWingsNum, 0);
    EXPECT_FALSE(p.object->activeSelf());
}

// The countdown's end while the video is asked for or on the screen: the panel stays and the
// fighters stay still; the reward then closes it. With no video, it closes at its end.
TEST_F(FightOffer, TheCountdownWaitsWhileTheVideoPlays) {
    fight(R"(["shown-earned-closed"])");
    GameBeginManager::outfitnum = 9;
    Panel p = panel(false);
    p.caller->WatchRewardedVideo();
    ASSERT_TRUE(p.offer->videoPlaying());
    p.countdown->TimeCount = 0;
    p.countdown->decrease();
    EXPECT_TRUE(p.object->activeSelf()) << "closed under the video";
    EXPECT_TRUE(GameBeginManager::isStop) << "the fighters were let go under the video";
    runUntilAdGone();
    run(1);
    EXPECT_TRUE(store().isUnlocked(keys::SkinLocked, 9));
    EXPECT_FALSE(p.object->activeSelf());

    GameBeginManager::isStop = true;
    GameBeginManager::outfitnum = 11;
    Panel q = panel(false);
    q.countdown->TimeCount = 0;
    q.countdown->decrease();
    EXPECT_FALSE(q.object->activeSelf());
    EXPECT_FALSE(GameBeginManager::isStop);
}

} // namespace
