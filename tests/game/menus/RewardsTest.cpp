// The menu's rewards in the real menu scene, on the device clock (set by the test): the seven
// daily boxes (their grants, the box due and no other, once each, one a day), the prize wheel
// (a slot's grant once per spin, the free spin every 24 hours and only when used, a stored
// time that cannot be read, a spin cut off paid at the next start, a video's spin while the
// wheel turns), the claim panel and the reward box's picture.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/Store.h"
#include "game/menus/ClaimPanelScriptGame.h"
#include "game/menus/DailyRewardsInterface.h"
#include "game/menus/GivingDailyRewards.h"
#include "game/menus/MiniGame_Controller.h"
#include "game/menus/RandomBoxes.h"
#include "game/menus/SelectItemsScript.h"
#include "services/common/DeviceTime.h"
#include "support/GameFixture.h"

using game::DailyRewardsInterface;
using game::GivingDailyRewards;
using game::MiniGame_Controller;
using game::SelectItemsScript;
namespace keys = game::keys;

namespace {

constexpr int64_t kT = 1'766'570'400;   // 2025-12-24 10:00 UTC
constexpr int64_t kHour = 3600;

class Rewards : public testsupport::GameTest {
protected:
    void SetUp() override {
        content::registerScenes(rt);
        rt.device().setNowOverride(kT);
    }
    SelectItemsScript& open() {
        rt.loadScene(content::kMenuScene);
        rt.frame(0.02f);
        return *SelectItemsScript::instance;
    }
    game::Store store() { return game::Store(prefs()); }
    void at(int64_t t) { rt.device().setNowOverride(t); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }

    GivingDailyRewards& daily() {
        SelectItemsScript& m = *SelectItemsScript::instance;
        m.openDailyRewards();
        frames(1);
        return *m.dailyRewardsPanel->getComponent<GivingDailyRewards>();
    }
    DailyRewardsInterface& panel() { return *daily()._dailyRewardinter; }

    // The wheel's panel, opened and started (the controller starts a frame after it shows).
    MiniGame_Controller& wheel() {
        SelectItemsScript& m = *SelectItemsScript::instance;
        m.openPrizeWheel();
        frames(2);
        return *m.prizeWheelPanel->getComponent<MiniGame_Controller>();
    }
    static int slotOf(const MiniGame_Controller& w, int value) {
        for (size_t i = 0; i < w._Game->slots().size(); ++i)
            if (w._Game->slots()[i].value == value) return int(i);
        return -1;
    }
    // A press of SPIN on a slot chosen beforehand, played out to the wheel's next round.
    void spin(MiniGame_Controller& w, int value) {
        w._Game->forceNextSlot(slotOf(w, value));
        w.pressSpin();
        frames(int((services::WheelSettings{}.spinSeconds + services::WheelSettings{}.readyDelay) / 0.02) + 10);
    }
};

// ------------------------------------------------------------------ daily boxes

struct BoxCase {
    const char* name;
    int box;
    int coins;                 // added
    const keys::Family* family;
    int item;
    bool chosen;               // the menu chooses the item for the side being edited
};

class DailyBoxes : public Rewards, public ::testing::WithParamInterface<BoxCase> {};

// Each box on its own day gives its grant, marks itself and moves the sequence on.
TEST_P(DailyBoxes, TheBoxDueGivesItsGrantOnceAndMarksItself) {
    const BoxCase& c = GetParam();
    open();
    for (int d = 0; d < c.box; ++d) prefs().setInt(keys::numbered(keys::ClaimReward, d), 1);
    prefs().setInt(keys::SetReward.name, c.box);
    const int before = store().get(keys::Coins);
    ASSERT_TRUE(daily().claim(c.box));
    EXPECT_EQ(store().get(keys::Coins), before + c.coins);
    EXPECT_TRUE(store().isUnlocked(keys::ClaimReward, c.box));
    EXPECT_EQ(store().get(keys::SetReward), c.box + 1);
    if (c.family) {
        EXPECT_TRUE(store().isUnlocked(*c.family, c.item));
        if (c.family == &keys::SkinLocked) { EXPECT_EQ(SelectItemsScript::_selectSkinNum == c.item, c.chosen); }
        if (c.family == &keys::WingsLocked) { EXPECT_EQ(SelectItemsScript::_selectWingsNum, c.item + 1); }
        if (c.family == &keys::WeaponLocked) { EXPECT_EQ(game::GameManager::instance->weaponB, c.item + 1); }
    }
    EXPECT_TRUE(daily().rewardPanel->activeSelf());
    EXPECT_FALSE(daily().dailyRewardPanel->activeSelf());
    EXPECT_TRUE(daily().gifts[size_t(c.box)]->activeSelf());
    EXPECT_FALSE(daily().claim(c.box)) << "a second tap";
    EXPECT_EQ(store().get(keys::Coins), before + c.coins);
}

INSTANTIATE_TEST_SUITE_P(Boxes, DailyBoxes,
                         ::testing::Values(BoxCase{"Box0", 0, 1000, nullptr, 0, false},
                                           BoxCase{"Box1", 1, 2000, nullptr, 0, false},
                                           BoxCase{"Box2Skin24Chosen", 2, 0, &keys::SkinLocked, 24, true},
                                           BoxCase{"Box3Wings1Chosen", 3, 0, &keys::WingsLocked, 1, true},
                                           BoxCase{"Box4Weapon22Chosen", 4, 0, &keys::WeaponLocked, 22, true},
                                           BoxCase{"Box5", 5, 5000, nullptr, 0, false},
                                           BoxCase{"Box6Skin20NotChosen", 6, 0, &keys::SkinLocked, 20, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// Only the box due, on a day a reward is due: not the next box, not one already opened, not
// box 1 before 24 hours have passed since box 0, and nothing after the seventh.
TEST_F(Rewards, OnlyTheBoxDueTodayCanBeClaimed) {
    open();
    GivingDailyRewards& g = daily();
    EXPECT_FALSE(g.claim(1)) << "box 1 before box 0";
    EXPECT_FALSE(g.claim(-1));
    EXPECT_EQ(store().get(keys::Coins), 1000);
    ASSERT_TRUE(g.claim(0));
    EXPECT_EQ(store().get(keys::Coins), 2000);
    at(kT + 24 * kHour - 1);
    EXPECT_FALSE(g.claim(1)) << "a second before its day";
    EXPECT_FALSE(g.claim(0));
    at(kT + 24 * kHour);
    EXPECT_TRUE(g.claim(1));
    EXPECT_EQ(store().get(keys::Coins), 4000);
    // The rest of the week, a day apart; the eighth claim finds nothing.
    for (int d = 2; d < 7; ++d) {
        at(kT + int64_t(d) * 24 * kHour);
        EXPECT_TRUE(g.claim(d)) << "box " << d;
    }
    at(kT + 30 * 24 * kHour);
    EXPECT_FALSE(g.claim(7));
    EXPECT_EQ(store().get(keys::SetReward), 7);
    panel().UpdateUI();
    for (auto* sel : panel().selectedBox) EXPECT_FALSE(sel->activeSelf()) << "no highlight after the seventh";
    EXPECT_EQ(panel().textTimeDue->text, DailyRewardsInterface::kAllClaimed);
}

// The panel: the box due shows its claim button and "You can claim your reward!"; after the
// claim its mark shows and the countdown runs on the next box; when it runs out the next
// box's claim button shows.
TEST_F(Rewards, ThePanelShowsTheBoxDueAndTheCountdownToTheNext) {
    open();
    DailyRewardsInterface& p = panel();
    EXPECT_TRUE(p.buttonsClaim[0]->activeSelf());
    EXPECT_TRUE(p.selectedBox[0]->activeSelf());
    EXPECT_TRUE(p.buttonsClose[3]->activeSelf()) << "a day to come shows closed";
    EXPECT_EQ(p.textTimeDue->text, "You can claim your reward!");
    EXPECT_EQ(p.days()[0], DailyRewardsInterface::Day::Available);
    p.buttonsClaim[0]->getComponent<eng::Button>()->onClick();
    EXPECT_EQ(p.message->text, "You got 1000 coins!");
    EXPECT_TRUE(p.tick[0]->activeSelf());
    p.object().setActive(true);   // the result card's OK: back to the boxes
    at(kT + 2 * kHour);
    frames(1);
    EXPECT_EQ(p.textTimeDue->text, "22:00:00");
    EXPECT_TRUE(p.textsTimeDue[1]->object().activeSelf());
    EXPECT_FALSE(p.buttonsClaim[1]->activeSelf());
    at(kT + 24 * kHour);
    frames(1);
    EXPECT_TRUE(p.buttonsClaim[1]->activeSelf());
    EXPECT_EQ(p.days()[0], DailyRewardsInterface::Day::Claimed);
    EXPECT_EQ(p.days()[1], DailyRewardsInterface::Day::Available);
}

// ------------------------------------------------------------------ prize wheel

struct SlotCase {
    const char* name;
    int value;
    int coins;
    const keys::Family* family;
    int item;
    int picture;
};

class WheelSlots : public Rewards, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(WheelSlots, ASlotGivesItsGrantOnceAndShowsItsPicture) {
    const SlotCase& c = GetParam();
    open();
    MiniGame_Controller& w = wheel();
    const int before = store().get(keys::Coins);
    spin(w, c.value);
    EXPECT_EQ(w.granted(), 1);
    EXPECT_EQ(store().get(keys::Coins), before + c.coins);
    if (c.family) { EXPECT_TRUE(store().isUnlocked(*c.family, c.item)); }
    EXPECT_TRUE(w.rewardPanel->activeSelf());
    for (size_t i = 0; i < w.gifts.size(); ++i) EXPECT_EQ(w.gifts[i]->activeSelf(), int(i) == c.picture) << i;
    EXPECT_FALSE(store().prefs().hasKey(keys::WheelPrize.name));
    w.Givereward(c.value);   // a second report of the same spin
    EXPECT_EQ(w.granted(), 1);
    EXPECT_EQ(store().get(keys::Coins), before + c.coins);
}

INSTANTIATE_TEST_SUITE_P(Slots, WheelSlots,
                         ::testing::Values(SlotCase{"Value1", 1, 500, nullptr, 0, 7},
                                           SlotCase{"Value2", 2, 10, nullptr, 0, 4},
                                           SlotCase{"Value3", 3, 50, nullptr, 0, 5},
                                           SlotCase{"Value80", 80, 100, nullptr, 0, 6},
                                           SlotCase{"Value100Weapon30", 100, 0, &keys::WeaponLocked, 30, 3},
                                           SlotCase{"Value140Weapon22", 140, 0, &keys::WeaponLocked, 22, 2},
                                           SlotCase{"Value150Skin17", 150, 0, &keys::SkinLocked, 17, 0},
                                           SlotCase{"Value200Skin26", 200, 0, &keys::SkinLocked, 26, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Rewards, AValueWithoutAGrantGivesNothingAndShowsNothing) {
    open();
    MiniGame_Controller& w = wheel();
    prefs().setInt(keys::WheelPrize.name, 4);
    w.Givereward(4);
    EXPECT_FALSE(w.rewardPanel->activeSelf());
    EXPECT_EQ(store().get(keys::Coins), 1000);
    EXPECT_FALSE(prefs().hasKey(keys::WheelPrize.name)) << "the spin is over";
}

// The free spin: one on the first run; its use starts the 24 hours; a press without one
// spins nothing and leaves the clock alone; after 24 hours the text says so at once and the
// spin comes with the wheel's next start.
TEST_F(Rewards, OneFreeSpinEveryTwentyFourHoursFromTheSpinUsed) {
    open();
    MiniGame_Controller& w = wheel();
    EXPECT_EQ(w.mNumFreeRounds, 1);
    EXPECT_EQ(w.timeRemning->text, "Free Spin is Avilable");
    spin(w, 80);
    EXPECT_EQ(store().get(keys::Coins), 1100);
    EXPECT_EQ(w.mNumFreeRounds, 0);
    EXPECT_EQ(store().get(keys::IsFreeSpin), 0);
    const std::string stamp = store().get(keys::TimeRemaining);
    EXPECT_EQ(services::decodeMoment(stamp), kT + 24 * kHour);

    at(kT + 23 * kHour);
    spin(w, 80);   // no free spin: nothing turns
    EXPECT_EQ(store().get(keys::Coins), 1100);
    EXPECT_EQ(store().get(keys::TimeRemaining), stamp) << "the press restarted the clock";
    EXPECT_EQ(w.timeRemning->text, "Time Remaining For Free Spin: 01:00:00");
    w.ResetGame();
    EXPECT_EQ(w.mNumFreeRounds, 0) << "none at T + 23 h";

    at(kT + 24 * kHour + 1);
    frames(1);
    EXPECT_EQ(w.timeRemning->text, "Free Spin is Avilable");
    EXPECT_EQ(w.mNumFreeRounds, 0) << "the spin comes with the next start";
    w.ResetGame();
    EXPECT_EQ(w.mNumFreeRounds, 1);
    spin(w, 80);
    EXPECT_EQ(store().get(keys::Coins), 1200);
}

// A stamp that is not a date (a damaged store) reads as now: the free spin is due.
TEST_F(Rewards, AStoredTimeThatCannotBeReadMakesTheFreeSpinDue) {
    prefs().setInt(keys::IsFreeSpin.name, 0);
    prefs().setString(keys::TimeRemaining.name, "soon");
    open();
    MiniGame_Controller& w = wheel();
    EXPECT_EQ(w.mNumFreeRounds, 1);
    EXPECT_EQ(w.timeRemning->text, "Free Spin is Avilable");
}

// The paid spin's label names no price (none is ever charged); the cost rule stays as it is.
TEST_F(Rewards, NoPriceIsShownForASpinThatIsNeverCharged) {
    open();
    MiniGame_Controller& w = wheel();
    std::string cost = "?", left;
    w._OnUpdateRoundCost = [&cost](const std::string& s) { cost = s; };
    w._OnUpdateFreeRounds = [&left](const std::string& s) { left = s; };
    w.OnReadyForNextRound();
    EXPECT_EQ(left, "1 left");
    EXPECT_EQ(cost, "");
    EXPECT_EQ(w.GetCurrentRoundCost(), 0);
    spin(w, 2);
    EXPECT_EQ(left, "0 left");
    EXPECT_EQ(cost, "");
    EXPECT_EQ(w.GetCurrentRoundCost(), 10);
    EXPECT_EQ(store().get(keys::Coins), 1010) << "the slot's 10 coins; nothing charged";
}

// The extra spin of a video: it spins at once on a wheel at rest; one earned while the wheel
// turns waits and spins when the wheel is ready again; each gives its slot once.
TEST_F(Rewards, AVideosSpinWhileTheWheelTurnsWaitsForIt) {
    open();
    MiniGame_Controller& w = wheel();
    w._Game->forceNextSlot(slotOf(w, 80));
    w.pressSpin();
    frames(5);
    ASSERT_EQ(w._Game->state(), services::WheelState::Spinning);
    w.VideoWatched();
    EXPECT_EQ(w.waitingSpins(), 1);
    frames(600);
    EXPECT_EQ(w.granted(), 2);
    EXPECT_EQ(w.waitingSpins(), 0);
    EXPECT_EQ(w.mNumPayedRounds, 1);
    EXPECT_GE(store().get(keys::Coins), 1100 + 10);
    // A wheel that is not running allows no round: the video's spin waits for its start.
    w.StopGame();
    EXPECT_FALSE(w.AllowRound());
    w.VideoWatched();
    EXPECT_EQ(w.waitingSpins(), 1);
    EXPECT_FALSE(prefs().hasKey(keys::WheelPrize.name));
    w.StartGame();
    EXPECT_EQ(w.waitingSpins(), 0);
    EXPECT_EQ(w._Game->state(), services::WheelState::Spinning);
}

// A spin whose result the game never reached (closed mid-turn): its prize is there at the
// next start, once.
TEST_F(Rewards, ASpinCutOffIsPaidAtTheNextStartOnce) {
    open();
    prefs().setInt(keys::WheelPrize.name, 80);   // as a spin started and never finished leaves it
    MiniGame_Controller& w = wheel();
    EXPECT_EQ(store().get(keys::Coins), 1100);
    EXPECT_TRUE(w.rewardPanel->activeSelf());
    w.ResetGame();
    EXPECT_EQ(store().get(keys::Coins), 1100);
}

// The payment path of the wheel's own currency (the spin button never uses it).
TEST_F(Rewards, TheWheelsOwnCurrencyPaysOnlyWhatItHas) {
    open();
    MiniGame_Controller& w = wheel();
    bool answer = true;
    w.TestConsumeCurrency(10, [&answer](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    w.AddTestCurrency();
    w.TestConsumeCurrency(10, [&answer](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_EQ(w.CurrencyAmount, 15);
    EXPECT_EQ(store().get(keys::Coins), 1000) << "the player's coins are not the wheel's";
}

// Slots of items the player owns are drawn no more; the others keep their chances.
TEST_F(Rewards, TheWheelDrawsNoItemThePlayerOwns) {
    for (int n : {22, 30}) prefs().setInt(keys::numbered(keys::WeaponLocked, n), 1);
    for (int n : {17, 26}) prefs().setInt(keys::numbered(keys::SkinLocked, n), 1);
    open();
    MiniGame_Controller& w = wheel();
    for (const services::WheelSlot& s : w._Game->slots())
        EXPECT_EQ(s.weight > 0, MiniGame_Controller::grantOf(s.value).kind == game::RewardGrant::Coins) << s.value;
    prefs().deleteKey(keys::numbered(keys::SkinLocked, 26));
    w.ResetGame();
    EXPECT_GT(w._Game->slots()[size_t(slotOf(w, 200))].weight, 0) << "a lock back: its chance back";
}

// ------------------------------------------------------------------ claim panel, boxes

TEST_F(Rewards, ClaimingTheClaimPanelTwiceOpensItsTwoItemsOnce) {
    prefs().setInt(keys::FirstRightLeft2.name, 1);
    SelectItemsScript& m = open();
    ASSERT_TRUE(m._claimPanel->activeSelf());
    auto& claim = *m._claimPanel->getComponent<game::ClaimPanelScriptGame>();
    const auto before = prefs().entries();
    EXPECT_TRUE(claim.claim());
    EXPECT_FALSE(claim.claim());
    EXPECT_TRUE(store().isUnlocked(keys::SkinLocked, 21));
    EXPECT_TRUE(store().isUnlocked(keys::WingsLocked, 2));
    EXPECT_EQ(store().get(keys::FirstRightLeft), 1);
    EXPECT_EQ(prefs().entries().size(), before.size() + 3) << "nothing else changed";
    // Its button claims and gives the first screen back (the world's touch, the home button).
    eng::SceneObject* button = m._claimPanel->transform().child(0).object().children().back();
    for (eng::SceneObject* c : m._claimPanel->transform().child(0).object().children())
        if (c->name() == "Claim Close") button = c;
    button->getComponent<eng::Button>()->onClick();
    EXPECT_FALSE(m._claimPanel->activeSelf());
    for (eng::Collider* c : m.player1Select->getComponents<eng::Collider>()) { EXPECT_TRUE(c->enabled()); }
}

TEST_F(Rewards, AResultCardShowsOneOfTheMenusBoxesAtRandom) {
    SelectItemsScript& m = open();
    daily().claim(0);
    auto boxes = scene().findObjectsOfType<game::RandomBoxes>(true);
    ASSERT_FALSE(boxes.empty());
    for (game::RandomBoxes* b : boxes) {
        if (!b->object().activeInHierarchy()) continue;
        ASSERT_GE(b->picked(), 0);
        ASSERT_LT(b->picked(), int(m._boxsprite.size()));
        for (size_t i = 0; i < b->object().children().size(); ++i)
            EXPECT_EQ(b->object().children()[i]->activeSelf(), int(i) == b->picked());
    }
}

} // namespace
