// The main menu's controller in the real menu scene: the first run's grants and the lock
// marks, a locked item previewed with its price but never chosen, purchases (an item opened
// meanwhile is never charged), the none buttons, the settings panel (the AI's level itself,
// the sound, the hand option kept across visits), the links, the video unlock of the item on
// show when asked, the back key of each panel and the story's locks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Scenes.h"
#include "content/menu/Prices.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/Store.h"
#include "game/menus/SelectItemsScript.h"
#include "game/modes/LevelLockSystem.h"
#include "game/modes/StoryLevels.h"
#include "support/GameFixture.h"

using namespace eng;
using game::GameManager;
using game::SelectItemsScript;
namespace keys = game::keys;

namespace {

// Fixture for driving the menu's controller directly in the loaded menu scene. SetUp only
// registers the scenes; each test calls open() itself, so it can first write to the store and see
// how the menu starts on those values. Calling open() again is another visit: the store and the
// game manager carry over, and a test that goes on with the menu takes the newly returned
// reference.
class MainMenu : public testsupport::GameTest {
protected:
    void SetUp() override { content::registerScenes(rt); }
    SelectItemsScript& open() {
        rt.loadScene(content::kMenuScene);
        // One frame runs before the instance is handed out, so a test sees the menu as it stands
        // after its first frame.
        rt.frame(0.02f);
        return *SelectItemsScript::instance;
    }
    GameManager& gm() { return *GameManager::instance; }
    // Made anew on every call over the same preferences, so a value set through one Store is read
    // back through the next.
    game::Store store() { return game::Store(prefs()); }
    // The lock mark is found by position, as the button's second child. Reordering a button's
    // children breaks this check for all the grids and for the story's levels.
    static bool lockShown(const Button* b) { return b->object().transform().child(1).object().activeSelf(); }
    static bool interactable(const SceneObject* o) { return o->getComponent<Button>()->interactable; }
    static std::string priceText(const SelectItemsScript& m) {
        // The price is the buy button's first child, also found by position.
        return m.coinBuyBtn->transform().child(0).object().getComponent<Text>()->text;
    }
};

TEST_F(MainMenu, TheFirstRunGrantsOnceAndTheLocksShow) {
    SelectItemsScript& m = open();
    EXPECT_EQ(store().get(keys::Coins), 1000);
    EXPECT_EQ(m.coinText->text, "1000");
    EXPECT_TRUE(store().isUnlocked(keys::StorMode, 1));
    for (size_t n = 0; n < m._weaponSel.size(); ++n) EXPECT_EQ(lockShown(m._weaponSel[n]), n != 0) << "weapon " << n;
    for (size_t n = 0; n < m._skinSel.size(); ++n)
        EXPECT_EQ(lockShown(m._skinSel[n]), n != 0 && n < 27) << "skin " << n << ": 27 and up are open";
    for (size_t n = 0; n < m._wingSel.size(); ++n) EXPECT_EQ(lockShown(m._wingSel[n]), n != 0) << "wings " << n;

    // 40 differs from the granted 1000, so a grant repeated on the second visit would show,
    // whether it replaced the balance or added to it.
    store().set(keys::Coins, 40);
    open();
    EXPECT_EQ(store().get(keys::Coins), 40) << "once";
}

TEST_F(MainMenu, TheFirstRunKeepsABalanceTheStoreHasAlready) {
    store().set(keys::Coins, 1500);   // won in a fight started before the menu ever ran
    open();
    EXPECT_EQ(store().get(keys::Coins), 1500);
    // The first run still counts as done and still opens weapon 0; only the coins are left as they
    // were.
    EXPECT_EQ(store().get(keys::FirstNew), 1);
    EXPECT_TRUE(store().isUnlocked(keys::WeaponLocked, 0));
}

// Every lockable item has a price a player can reach: none above the largest daily reward,
// and some within the first run's coins.
TEST_F(MainMenu, EveryLockedItemHasAPriceWithinReach) {
    SelectItemsScript& m = open();
    bool affordable = false;
    // The order must match the tab numbers price() takes: 0 weapons, 1 skins, 2 wings.
    const std::vector<Button*>* grids[] = {&m._weaponSel, &m._skinSel, &m._wingSel};
    for (int tab = 0; tab < 3; ++tab) {
        for (size_t n = 0; n < grids[tab]->size(); ++n) {
            const int p = m.price(tab, int(n));
            SCOPED_TRACE("tab " + std::to_string(tab) + ", item " + std::to_string(n));
            if (n == 0 || (tab == 1 && n >= 27)) {   // open from the first run, or always
                EXPECT_EQ(p, 0) << "never sold";
                continue;
            }
            EXPECT_GT(p, 0);
            EXPECT_LE(p, content::menu::kLargestDailyReward);
            // One item within the first run's coins is enough, so the flag gathers over all three
            // tabs and is checked after the loops.
            affordable = affordable || (p > 0 && p <= content::menu::kFirstRunCoins);
        }
    }
    EXPECT_TRUE(affordable);
}

TEST_F(MainMenu, ALockedWeaponIsPreviewedWithItsPriceButNeverChosen) {
    SelectItemsScript& m = open();
    m.selectionPlayerpanel(0);
    // Sounds are compared as a difference from here, so any played while the menu opened do not
    // count.
    const int sounds = rt.audio().oneShotsPlayed();
    m.WeaponSelection(3);   // the pistol, locked
    EXPECT_EQ(rt.audio().oneShotsPlayed(), sounds + 2) << "the click and the weapon's own sound";
    // The preview keeps the plain index, 3, while the choice below is stored one higher, which
    // leaves 0 free to mean that nothing is chosen.
    EXPECT_EQ(m.selweaLeft, 3) << "the preview plays it";
    EXPECT_EQ(gm().weaponB, 0) << "not chosen";
    EXPECT_TRUE(m.watchVideoBtn->activeSelf());
    EXPECT_TRUE(m.coinBuyBtn->activeSelf());
    EXPECT_EQ(priceText(m), "500");
    // With a locked item on show both start and back are shut, so the player cannot leave this
    // screen until an open item is picked.
    EXPECT_FALSE(interactable(m.onePlayerstart));
    EXPECT_FALSE(interactable(m.backbtn));
    EXPECT_TRUE(lockShown(m._weaponSel[3]));
    EXPECT_EQ(m.itemName->text, "Pistol  (locked)");

    m.WeaponSelection(0);
    EXPECT_EQ(gm().weaponB, 1) << "weapon n is chosen as n + 1";
    EXPECT_FALSE(m.coinBuyBtn->activeSelf());
    EXPECT_TRUE(interactable(m.onePlayerstart));
    EXPECT_EQ(m.itemName->text, "Sword");

    // From here the taps edit the other side, whose weapon is kept in weaponR instead of weaponB.
    m.selectionPlayerpanel(1);
    m.WeaponSelection(0);
    EXPECT_EQ(gm().weaponR, 1);
    m.nullWeapons();
    EXPECT_EQ(gm().weaponR, 0) << "none: a random one";
    EXPECT_EQ(gm().weaponB, 1) << "the other side keeps its weapon";
    open();
    EXPECT_EQ(gm().weaponB, 0) << "every visit chooses again";
}

TEST_F(MainMenu, AnItemOpenedMeanwhileIsChosenAndNeverCharged) {
    SelectItemsScript& m = open();
    m.selectionPlayerpanel(0);
    m._SelectPanel(1);
    m.skinSelection(3);
    // The preview has left the choice at 0, so the 3 found further down can only come from
    // buyItems.
    ASSERT_EQ(SelectItemsScript::_selectSkinNum, 0);
    // The unlock goes straight to the store, behind the menu's back: the buy button is still up
    // for skin 3. buyItems has to look at the lock again when pressed, and then choose the skin
    // without taking coins.
    store().unlock(keys::SkinLocked, 3);   // another copy of the game bought it
    m.buyItems();
    EXPECT_EQ(store().get(keys::Coins), 1000);
    EXPECT_EQ(SelectItemsScript::_selectSkinNum, 3);
    EXPECT_FALSE(m.coinBuyBtn->activeSelf());

    m.skinSelection(4);
    m.buyItems();
    // Skin 4 is really locked, so this purchase is charged: 1000 - 800 = 200.
    EXPECT_EQ(store().get(keys::Coins), 200) << "the robot, 800 coins";
    EXPECT_EQ(m.coinText->text, "200");
    m.skinSelection(4);
    m.buyItems();
    EXPECT_EQ(store().get(keys::Coins), 200) << "once bought, never charged again";
}

TEST_F(MainMenu, TheNoWingsButtonClearsOnlyTheSideBeingEdited) {
    SelectItemsScript& m = open();
    // Wings 2 must be open before the tap, as a locked item would only be previewed; wings 0 need
    // no unlock.
    store().unlock(keys::WingsLocked, 2);
    m.selectionPlayerpanel(0);
    m.wingSelection(2);
    m.selectionPlayerpanel(1);
    m.wingSelection(0);
    // Wings are stored as index + 1, so 2 becomes 3 and 0 becomes 1, and 0 means no wings. Skins
    // are stored without the shift.
    ASSERT_EQ(SelectItemsScript::_selectWingsNum, 3);
    ASSERT_EQ(SelectItemsScript::selectWingsNum2, 1);
    m.wingsNull();
    EXPECT_EQ(SelectItemsScript::selectWingsNum2, 0);
    EXPECT_EQ(SelectItemsScript::_selectWingsNum, 3);
    EXPECT_FALSE(m.player2Panels[0]->activeSelf());
}

// Each entry of the settings panel is an AI level: the label and the level itself.
TEST_F(MainMenu, TheSettingsPanelSetsTheAiLevelItShows) {
    SelectItemsScript& m = open();
    // Set before the panel opens, because the panel marks the level it finds then. Levels count
    // from 1 and ticks from 0, so level 6 is tick 5, and level 3 below is tick 2.
    gm().AiLevel = 6;
    m.openDifficultypanel();
    EXPECT_TRUE(m.tick[5]->activeSelf()) << "the panel opens on the level the AI has";
    m.selectDifficulty(3);
    EXPECT_EQ(gm().AiLevel, 3);
    EXPECT_EQ(gm().player2Te, "AI   Lvl3");
    for (size_t i = 0; i < m.tick.size(); ++i) EXPECT_EQ(m.tick[i]->activeSelf(), i == 2) << "tick " << i;
    EXPECT_FALSE(m.player1Select->getComponent<Collider>()->enabled()) << "the world menu waits under the panel";
    m.crossbtn();
    EXPECT_TRUE(m.player1Select->getComponent<Collider>()->enabled());
    EXPECT_EQ(gm().AiLevel, 3);
}

TEST_F(MainMenu, TheSoundButtonShowsAndSwitchesTheSound) {
    SelectItemsScript& m = open();
    EXPECT_TRUE(m.VolOn->activeSelf());
    EXPECT_FALSE(m.VolOff->activeSelf());
    m.SOUND();
    // The stored value is inverted: 1 means the sound is off.
    EXPECT_EQ(store().get(keys::Volume), 1);
    EXPECT_FALSE(m.VolOn->activeSelf());
    EXPECT_TRUE(m.VolOff->activeSelf());
    EXPECT_EQ(rt.audio().masterVolume, 0.0f);
    const int sounds = rt.audio().oneShotsPlayed();
    m.FORSOUND();
    // The count itself must not move: a muted click is not played at all, rather than played at
    // zero volume.
    EXPECT_EQ(rt.audio().oneShotsPlayed(), sounds) << "no click while the sound is off";
    m.SOUND();
    EXPECT_TRUE(m.VolOn->activeSelf());
    EXPECT_EQ(rt.audio().masterVolume, 1.0f);
}

// The hand option as the player left it, also after a fight and back (the first visit: right).
TEST_F(MainMenu, TheHandOptionStaysAcrossVisits) {
    SelectItemsScript& m = open();
    EXPECT_FALSE(gm().LeftUser);
    EXPECT_EQ(m.ritebtn->color, m.ritebtnsSpr[1]) << "the right hand's button shows it is chosen";
    // False picks the left hand and sets LeftUser to true. In each button's colour pair, entry 1
    // is the chosen look and entry 0 the other.
    m.leftRitebtn(false);
    EXPECT_TRUE(gm().LeftUser);
    EXPECT_EQ(m.leftbtn->color, m.leftbtnsSpr[1]);
    EXPECT_EQ(m.ritebtn->color, m.ritebtnsSpr[0]);
    SelectItemsScript& again = open();
    EXPECT_TRUE(gm().LeftUser);
    EXPECT_EQ(again.leftbtn->color, again.leftbtnsSpr[1]);
}

TEST_F(MainMenu, TheLinksOpenTheirPagesAndThereAreTwoPromotions) {
    SelectItemsScript& m = open();
    m.rateus();
    m.pp();
    m.moregame();
    // Only 1 and 2 are promotions; 0 and 3 lie just outside and open nothing, so seven calls leave
    // five addresses.
    m.crossPromoFun(0);
    m.crossPromoFun(1);
    m.crossPromoFun(2);
    m.crossPromoFun(3);
    const std::vector<std::string> want = {m.links.rateLinkPrefix + m.links.packageId, m.links.privacyPolicy,
                                           m.links.developerPage, m.links.crossPromo1, m.links.crossPromo2};
    EXPECT_EQ(rt.device().openedUrls(), want);
    // A search from the end limited to position 0 can match only at the start, so this is a prefix
    // test.
    for (const std::string& url : want) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

// Without an ad layer in the run the watch-video button asks for nothing and opens nothing
// (the video through the ad layer: MenuScenario.AVideoOpensTheItemOnShowWhenItWasAskedFor).
TEST_F(MainMenu, WithoutAnAdLayerTheVideoButtonDoesNothing) {
    SelectItemsScript& m = open();
    m.selectionPlayerpanel(0);
    m.WeaponSelection(6);
    m.watchVideo();
    rt.frame(0.02f);
    EXPECT_FALSE(store().isUnlocked(keys::WeaponLocked, 6));
    EXPECT_EQ(gm().weaponB, 0);
}

TEST_F(MainMenu, TheBackKeyGoesBackFromEachPanel) {
    SelectItemsScript& m = open();
    EXPECT_FALSE(m.goBack()) << "the first screen leaves it to the quit prompt";
    m.selectionPlayerpanel(0);
    ASSERT_EQ(m.screen(), SelectItemsScript::Customise);
    m.WeaponSelection(3);
    // True means the key was used up, even though the screen does not change; a false here would
    // pass it on to the quit prompt.
    EXPECT_TRUE(m.goBack());
    EXPECT_EQ(m.screen(), SelectItemsScript::Customise) << "a locked item on show keeps the way back shut";
    m.WeaponSelection(0);
    EXPECT_TRUE(m.goBack());
    EXPECT_EQ(m.screen(), SelectItemsScript::FirstScreen);
    EXPECT_TRUE(scene().find("Centre Go")) << "the first screen's world menu is back";
    m.openDifficultypanel();
    EXPECT_TRUE(m.goBack());
    EXPECT_FALSE(m.difficultyPanel->activeSelf());
    m.openStoryPanel();
    EXPECT_TRUE(m.goBack());
    EXPECT_FALSE(m.storyModePanel->activeSelf());
}

// The story's levels in its order, each with its lock; an open one starts its level.
TEST_F(MainMenu, TheStoryPanelOpensTheUnlockedLevels) {
    SelectItemsScript& m = open();
    const std::vector<int>& order = game::StoryLevels::order();
    ASSERT_EQ(order.size(), 17u);
    // Opens the third position by its level number, since locks are stored by level and not by
    // place in the order.
    store().unlock(keys::StorMode, order[2]);
    m.openStoryPanel();
    for (size_t i = 0; i < order.size(); ++i) {
        // Object names count from 1, so position 2 is "Story Level 3", the one pressed at the end.
        SceneObject* o = scene().find("Story Level " + std::to_string(i + 1));
        ASSERT_NE(o, nullptr);
        const bool open = i == 0 || i == 2;
        EXPECT_EQ(o->getComponent<Button>()->interactable, open) << "position " << i;
        EXPECT_EQ(lockShown(o->getComponent<Button>()), !open);
        EXPECT_EQ(o->getComponent<game::LevelLockSystem>()->leveNumber, order[i]);
    }
    scene().find("Story Level 3")->getComponent<Button>()->onClick();
    // The fight scene is checked only after a frame has run to carry out the press.
    rt.frame(0.02f);
    EXPECT_TRUE(SelectItemsScript::ischeckTournament);
    EXPECT_EQ(game::LevelLockSystem::mapValue, order[2]);
    EXPECT_EQ(scene().buildIndex(), content::kFightScene);
}

} // namespace
