// The world-space touch menu: GameManager's rows on small scenes of touch objects. The arrows
// wrap over their ranges (the weapons' pass over locked weapons), the switches toggle, the
// online start needs the internet, the "Go" row stops at a locked look (and never quits),
// the sound button is heard at once, the second player is added until a fight has started,
// and a touch on nothing or on the canvas changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/match/GameManager.h"
#include "game/match/MatchMarkers.h"
#include "game/match/Store.h"
#include "game/match/TransitionScene.h"
#include "game/weapons/WeaponMarkers.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::GameManager;

namespace {

// Hands GameManager touch objects whose name or tag picks a row, then checks the manager's fields,
// the preferences, the sound and the device. Most tests call touchRows() directly through touch(),
// and the last one goes through checkTouch() with a screen point, the camera and a canvas. Scene
// changes are looked for only after a frame has run. Scenes 1 and 2 are empty, since the tests
// check no more than which of them was loaded.
class TouchMenu : public testsupport::GameTest {
protected:
    void SetUp() override {
        rt.scenes().registerScene(1, names::MenuScene, [](Scene&) {});
        rt.scenes().registerScene(2, "Fight", [](Scene&) {});
        SceneObject* cam = scene().createObject(names::MainCamera);
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>().orthographicSize = 5;
        cam->addComponent<AudioSource>();
        gm = &makeGameManager();
        // The two clips have different names, so lastClipPlayed() can tell an accepted press from
        // a refused one.
        gm->clickSound = rt.audio().clip("click");
        gm->wrongSound = rt.audio().clip("wrong");
        gm->source = &gm->object().addComponent<AudioSource>();
        SceneObject* toast = scene().createObject("Toast");
        gm->totaster = toast;
        gm->txt = &toast->addComponent<Text>();
        // Hidden at first, so an active toast later means that a row showed it.
        toast->setActive(false);
    }
    // A touch object of the menu: a box collider of 1 x 1 at `at`.
    SceneObject& object(const std::string& name, Vec2 at = {}, const char* tag = nullptr) {
        SceneObject* o = scene().createObject(name);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<BoxCollider>(Vec2{1, 1});
        if (tag) o->setTag(tag);
        scene().commit();
        return *o;
    }
    // Makes one object, presses it `times` times and destroys it, so presses don't pile up objects
    // at the origin. It skips the pointer test, so a camera or canvas plays no part in the result.
    void touch(const std::string& name, const char* tag = nullptr, int times = 1) {
        SceneObject& o = object(name, {}, tag);
        for (int i = 0; i < times; ++i) gm->touchRows(o);
        scene().destroy(&o);
    }
    // Not a mere query: it runs a frame, which lets a requested load happen. Check timers and the
    // fade before calling it.
    bool fightRequested() {
        rt.frame(0.02f);
        return scene().buildIndex() == 2;
    }
    GameManager* gm = nullptr;
};

// The member pointer lets one test body serve the arena, accessory and AI level rows alike.
struct Arrow {
    const char* name;
    const char* row;
    int GameManager::*field;
    int from, to;
};
// GoogleTest finds this by its name and prints the case's name in messages. Without it the struct
// would be shown as raw bytes.
void PrintTo(const Arrow& a, std::ostream* os) { *os << a.name; }

class TouchMenuArrows : public TouchMenu, public ::testing::WithParamInterface<Arrow> {};

// Each case sets the field to a chosen value, presses once and expects the next one, so no case
// depends on another.
TEST_P(TouchMenuArrows, WrapAtTheEndsOfTheirRange) {
    const Arrow& a = GetParam();
    gm->*a.field = a.from;
    touch(a.row);
    EXPECT_EQ(gm->*a.field, a.to);
    EXPECT_TRUE(gm->ResetMenuScreen) << "the menu is drawn again";
}

// The arena runs from 0 to 31 and wraps both ways, and 21 to 22 is an ordinary step within it. The
// AI level runs from 1 to 9, so 9 goes back to 1 and not to 0, and 0 occurs only as a value it may
// start from. The last argument supplies the test names, which must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, TouchMenuArrows,
    ::testing::Values(Arrow{"ArenaUpFromTheLast", "map+", &GameManager::map, 31, 0},
                      Arrow{"ArenaDownFromTheFirst", "map-", &GameManager::map, 0, 31},
                      Arrow{"ArenaUpFromRandom", "map+", &GameManager::map, 21, 22},
                      // Thirty accessories and none: 0 to 30.
                      Arrow{"BlueAccessoryUpFromTheLast", "accessB+", &GameManager::AccesorieB, 30, 0},
                      Arrow{"BlueAccessoryDownFromNone", "accessB-", &GameManager::AccesorieB, 0, 30},
                      Arrow{"RedAccessoryUpFromTheLast", "accessR+", &GameManager::AccesorieR, 30, 0},
                      Arrow{"RedAccessoryDownFromNone", "accessR-", &GameManager::AccesorieR, 0, 30},
                      Arrow{"AiLevelFromLegend", "AiLevel", &GameManager::AiLevel, 9, 1},
                      Arrow{"AiLevelFromItsSceneValue", "AiLevel", &GameManager::AiLevel, 0, 1},
                      Arrow{"AiLevelUp", "AiLevel", &GameManager::AiLevel, 4, 5}),
    [](const ::testing::TestParamInfo<Arrow>& i) { return std::string(i.param.name); });

TEST_F(TouchMenu, TheAiLevelShowsItsNameAndTheArenaRestsInSurvival) {
    // Starting at the top makes the first press wrap to level 1, and the loop then walks up
    // through the other eight names, ending on 9 again.
    gm->AiLevel = 9;
    touch("AiLevel");
    EXPECT_EQ(gm->player2Te, "Beginner");
    for (int level = 2; level <= 9; ++level) {
        touch("AiLevel");
        EXPECT_EQ(gm->player2Te, GameManager::levelName(level));
    }
    EXPECT_EQ(gm->player2Te, "Legend");
    EXPECT_EQ(GameManager::skinBcount, 0);
    touch("accessB+");
    EXPECT_EQ(GameManager::skinBcount, 1) << "the blue accessory's copy for the previews";

    // A survival game keeps its arena, so the arrows leave the number as it is.
    gm->Survival = true;
    gm->map = 5;
    touch("map+");
    touch("map-");
    EXPECT_EQ(gm->map, 5);
}

// The arrows pass over the weapons the player has not opened: a locked weapon is never a
// choice (it would be played without being bought). 0, a random weapon, always is.
TEST_F(TouchMenu, TheWeaponArrowsPassOverLockedWeapons) {
    // The store works on the same preferences as the game, so a weapon opened here is open for the
    // rows too.
    game::Store store(prefs());
    // Lock numbers count from 0 and choices from 1, because choice 0 is the random weapon: lock n
    // belongs to choice n + 1.
    store.setNumbered(game::keys::WeaponLocked, 0, 1);   // the sword (choice 1)
    store.setNumbered(game::keys::WeaponLocked, 4, 1);   // the wand (choice 5)
    std::vector<int> blue;
    for (int i = 0; i < 4; ++i) {
        touch("WeaponBlue+");
        blue.push_back(gm->weaponB);
        EXPECT_EQ(GameManager::weaponBcount, gm->weaponB);
    }
    // With only choices 1 and 5 open, the arrow goes from 0 to 1, jumps over 2, 3 and 4 to 5, then
    // over 6 to 31 back to 0, and begins again.
    EXPECT_EQ(blue, (std::vector<int>{1, 5, 0, 1}));
    // Downwards from 0 the search wraps to the top and stops at 5, the highest open choice. Two
    // more presses pass 1 and reach 0.
    touch("WeaponRed-");
    EXPECT_EQ(gm->weaponR, 5);
    touch("WeaponRed-");
    touch("WeaponRed-");
    EXPECT_EQ(gm->weaponR, 0);
    EXPECT_TRUE(gm->Changeweapon);
    // Lock 0 was opened above, so this completes all 31 weapons.
    for (int n = 1; n < 31; ++n) store.setNumbered(game::keys::WeaponLocked, n, 1);
    gm->weaponB = 31;
    touch("WeaponBlue+");
    EXPECT_EQ(gm->weaponB, 0) << "all open: 32 choices, round";
}

TEST_F(TouchMenu, SwitchesToggleAndTheHeartsShowTheBars) {
    struct Switch {
        const char* row;
        bool GameManager::*field;
    };
    // Both hearts switch the same field, HealthBar. Two presses bring each switch back to where it
    // was, so the loop leaves the manager unchanged.
    for (const Switch& s : {Switch{"Outline Bleu", &GameManager::Outline1}, Switch{"Outline Rouge", &GameManager::Outline2},
                            Switch{"randomSame Button", &GameManager::RandomSameWeapon},
                            Switch{"Left Handed Option", &GameManager::LeftUser},
                            Switch{"Coeur1", &GameManager::HealthBar}, Switch{"Coeur2", &GameManager::HealthBar}}) {
        SCOPED_TRACE(s.row);
        const bool before = gm->*s.field;
        touch(s.row);
        EXPECT_NE(gm->*s.field, before);
        touch(s.row);
        EXPECT_EQ(gm->*s.field, before);
    }
    // Made only after the loop, so the hearts have also been pressed in a scene without these two
    // pictures.
    SceneObject* on = scene().createObject("Vie On");
    on->addComponent<SpriteRenderer>();
    SceneObject* off = scene().createObject("Vie Off");
    off->addComponent<SpriteRenderer>();
    // A known start: the first heart turns the bars on and the second turns them off again, and
    // exactly one picture is active each time.
    gm->HealthBar = false;
    touch("Coeur1");
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    touch("Coeur2");
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    gm->Survival = true;
    touch("Coeur1");
    EXPECT_FALSE(gm->HealthBar) << "survival is played with its bars";
}

TEST_F(TouchMenu, TheOnlineStartNeedsTheInternet) {
    rt.device().setInternetReachable(false);
    // A marker value: an online start sets the weapon to 0, so a 4 that survives shows that the
    // refused start stopped before it changed anything.
    gm->weaponR = 4;
    touch("Online", "OnlineMode");
    EXPECT_TRUE(gm->totaster->activeSelf());
    EXPECT_EQ(gm->txt->text, "Online Mode Required Internet!");
    EXPECT_FALSE(game::ForOnlineMOde::ischeckOnlinemode);
    EXPECT_EQ(gm->weaponR, 4) << "nothing else changed";
    EXPECT_FALSE(fightRequested());

    rt.device().setInternetReachable(true);
    touch("Online", "OnlineMode");
    EXPECT_TRUE(game::ForOnlineMOde::ischeckOnlinemode);
    EXPECT_EQ(gm->weaponR, 0);
    // The label is compared letter by letter, with this mix of small and capital letters.
    EXPECT_EQ(gm->player2Te, "bEGINNER") << "the first online start";
    EXPECT_EQ(prefs().getInt("FirstTimePlayGame"), 1);
    EXPECT_TRUE(fightRequested());
}

// A look that is not open on show stops the row: the toast and the wrong sound, no fade, no
// fight, and the game goes on (the row used to be skipped to the quit row).
TEST_F(TouchMenu, GoWithALockedLookOnShowSaysSoAndNeverQuits) {
    SceneObject* hat = scene().createObject("Top Hat");
    hat->addComponent<SpriteRenderer>();
    // The two markers make the hat a look of the blue side that is on show, and the flag below
    // locks it.
    hat->addComponent<game::skin>();
    auto& marker = hat->addComponent<game::SkinBleu>();
    marker.Accessible = false;
    SceneObject* fade = scene().createObject("Transition");
    fade->addComponent<game::TransitionScene>();
    fade->setActive(false);
    scene().commit();
    // Counted from here, so the refusal must play exactly one more sound.
    const int sounds = rt.audio().oneShotsPlayed();

    touch("Go");
    EXPECT_EQ(gm->txt->text, "Sorry, Object is Locked!!");
    EXPECT_EQ(rt.audio().oneShotsPlayed(), sounds + 1);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "wrong");
    EXPECT_FALSE(rt.quitRequested()) << "a locked look is no reason to quit";
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_FALSE(fightRequested());

    // Nothing else changes before the second press, so the lock alone explains the different
    // outcome.
    marker.Accessible = true;
    touch("Go");
    EXPECT_TRUE(fade->activeSelf()) << "the fade";
    EXPECT_EQ(gm->TransitionTimerFight, 40);
    EXPECT_TRUE(gm->OnePlayer);
    EXPECT_TRUE(fightRequested()) << "and the fight against the AI";
    EXPECT_FALSE(rt.quitRequested());

    // Shows that a quit request can be seen at all, which gives the two checks for no quit above
    // their meaning.
    touch("QuitButton");
    EXPECT_TRUE(rt.quitRequested()) << "the quit button quits";
}

// The sound button's row writes the switch and the game is heard (or silent) at once.
TEST_F(TouchMenu, TheSoundButtonIsHeardAtOnce) {
    SceneObject* stop = scene().createObject("SoundStop");
    gm->SoundStop = stop;
    // Brings the sound in line with the stored switch before the first press. The switch counts
    // the other way round from its name: 0 is sound on and 1 is silent.
    gm->applyVolume();
    ASSERT_EQ(rt.audio().masterVolume, 1.0f);
    touch("Sound", "son");
    EXPECT_EQ(prefs().getInt("Volume"), 1);
    EXPECT_EQ(rt.audio().masterVolume, 0.0f) << "sound off: silent now";
    EXPECT_TRUE(stop->activeSelf());
    // The manager's own source is switched off together with the master volume, and the next press
    // must restore both.
    EXPECT_FALSE(gm->source->enabled());
    touch("Sound", "son");
    EXPECT_EQ(prefs().getInt("Volume"), 0);
    EXPECT_EQ(rt.audio().masterVolume, 1.0f);
    EXPECT_FALSE(stop->activeSelf());
    EXPECT_TRUE(gm->source->enabled());
}

// The row works as a switch between one and two players while no fight has started. Both objects
// begin inactive, so the first press has to find them by their components and wake them.
TEST_F(TouchMenu, TheSecondPlayerIsAddedUntilAFightHasStarted) {
    SceneObject* second = scene().createObject("Player Droite");
    second->addComponent<game::MenuType>();
    second->setActive(false);
    SceneObject* hint = scene().createObject("Keys Hint");
    hint->addComponent<game::skip>();
    hint->setActive(false);
    scene().commit();
    gm->OnePlayer = true;

    touch("AddPlayer");
    EXPECT_TRUE(gm->TwoPlayerSurvival);
    EXPECT_FALSE(gm->OnePlayer);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(gm->player2Te, "Player 2");
    touch("AddPlayer");
    EXPECT_FALSE(gm->TwoPlayerSurvival);
    EXPECT_TRUE(gm->OnePlayer);
    EXPECT_FALSE(second->activeSelf());

    gm->TransitionTimerFight = 40;   // a fight has just started
    // Cleared first, so the label proves that the row ran even though the second player wasn't
    // added.
    gm->player2Te = "";
    touch("AddPlayer");
    EXPECT_FALSE(gm->TwoPlayerSurvival) << "only the label";
    EXPECT_EQ(gm->player2Te, "Player 2");
}

TEST_F(TouchMenu, TheSmallRowsAndTheHomeButton) {
    touch("Verrou Bleu");
    EXPECT_TRUE(gm->BlueVerrou);
    touch("Verrou Rouge");
    EXPECT_FALSE(gm->BlueVerrou);
    touch("Weaponize");
    EXPECT_EQ(gm->TransitionTimerHome, 40);
    EXPECT_TRUE(gm->CharCustomize);

    gm->storePageUrl = "https://store.example/game";
    // The addresses are set by the test and differ, so the last one opened tells which row ran.
    gm->privacyPolicyUrl = "https://game.example/privacy";
    touch("MoreGame");
    EXPECT_EQ(rt.device().lastOpenedUrl(), "https://store.example/game");
    SceneObject* notice = scene().createObject("Privacy Notice");
    // Built by hand instead of through touch(), because this row hides the object's parent and the
    // button must be placed under the notice first.
    SceneObject& visit = object("visit");
    visit.transform().setParent(&notice->transform());
    gm->touchRows(visit);
    EXPECT_EQ(rt.device().lastOpenedUrl(), "https://game.example/privacy");
    EXPECT_EQ(prefs().getInt("ppAccept"), 1);
    EXPECT_FALSE(notice->activeSelf()) << "the notice goes";

    // All three are set beforehand, so the checks below see them cleared and not merely unset.
    gm->Survival = gm->TwoPlayerSurvival = gm->CharCustomize = true;
    touch("Home", "home");
    EXPECT_FALSE(gm->Survival);
    EXPECT_FALSE(gm->TwoPlayerSurvival);
    EXPECT_FALSE(gm->CharCustomize);
    // The load asked for by the home row takes place in this frame, after the flags have been
    // checked.
    rt.frame(0.02f);
    EXPECT_EQ(scene().buildIndex(), 1) << "the menu";
}

// checkTouch finds the object under the pointer through the main camera; nothing is under
// empty space, and what a canvas element covers is the canvas's.
TEST_F(TouchMenu, ATouchOnNothingOrOnTheCanvasChangesNothing) {
    object("map+", {2, 0});
    // Screen points are worked out from the main camera, so the test holds for whatever screen
    // size is set.
    Camera* cam = Camera::main(scene());
    const Vec3 onArrow = cam->worldToScreenPoint({2, 0, 0});
    // This point is in view but 5 units to the left of the arrow, well outside its 1 x 1 box.
    const Vec3 onNothing = cam->worldToScreenPoint({-3, 2, 0});
    gm->map = 3;
    gm->checkTouch({onNothing.x, onNothing.y});
    EXPECT_EQ(gm->map, 3);
    gm->checkTouch({onArrow.x, onArrow.y});
    EXPECT_EQ(gm->map, 4);

    SceneObject* canvas = scene().createObject("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    SceneObject* panel = scene().createObject("Panel", canvas);
    auto& rtf = panel->addComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
    // it covers the arrow's point too.
    rtf.setAnchors({0, 0}, {1, 1});
    rtf.setSizeDelta({0, 0});
    panel->addComponent<Image>();
    scene().commit();
    rt.frame(0.02f);
    // The same point raised the arena from 3 to 4 before the panel existed, so only the panel can
    // account for the unchanged number.
    gm->checkTouch({onArrow.x, onArrow.y});
    EXPECT_EQ(gm->map, 4) << "the panel over it took the press";
}

} // namespace
