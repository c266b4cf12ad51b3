// The fighters of the real fight scene wear the choices: both sides' skins in a two-player
// fight (over the side colour the hit components give every part), the drawn look of the AI
// opponent, the chosen wings and accessories, the in-fight rewards' redraws; and appearance
// never moves a body: a fight in every look runs exactly as one in the classic look.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/Palette.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "content/appearance/Appearance.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameStatics.h"
#include "game/SceneNames.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/SelectItemsScript.h"
#include "game/weapons/WeaponMarkers.h"

namespace {

namespace look = content::appearance;
namespace names = game::names;
using game::SelectItemsScript;

// The player's choices live in game statics, while the runtime belongs to each test. The tests
// therefore write the statics, let fight() build the scene from them, and then read the colours
// and active objects of that scene.
class AppearanceScenario : public ::testing::Test {
protected:
    // The constructor body runs after rt is built and the destructor body before rt is destroyed,
    // so both resets happen while a runtime exists. Without them, a skin chosen in one test would
    // still be set in the next.
    AppearanceScenario() { game::resetStatics(); }
    ~AppearanceScenario() override { game::resetStatics(); }

    // A fight as the menu starts it; `choose` sets the menu's choices once the menu is there.
    template <class Choose> void fight(bool onePlayer, Choose choose, bool demo = false) {
        content::registerScenes(rt);
        content::FightSetup setup;
        setup.onePlayer = onePlayer;
        setup.demo = demo;
        setup.aiLevel = 5;
        setup.blueAiLevel = 5;
        setup.map = 0;
        content::startFight(rt, setup);
        // The choices go in after startFight, because a caller may write through
        // GameManager::instance, and before the first step, so they are set by the time the fight
        // scene is there.
        choose();
        // Stops at the first step that shows the fight scene and gives up after five, so a scene
        // that never loads fails the assertion below instead of looping forever.
        for (int i = 0; i < 5 && rt.scene().buildIndex() != content::kFightScene; ++i) rt.step();
        ASSERT_EQ(rt.scene().buildIndex(), content::kFightScene);
        rt.step();   // the parts' first frame
    }
    void fight(bool onePlayer) {
        fight(onePlayer, [] {});
    }
    // Both lookups dereference without a check, so the name must be that of an object in the
    // current scene that carries the component.
    eng::SpriteRenderer& sprite(const char* name) { return *rt.scene().find(name)->getComponent<eng::SpriteRenderer>(); }
    game::ChangeBodyPart& part(const char* name) { return *rt.scene().find(name)->getComponent<game::ChangeBodyPart>(); }
    // The colour skin k gives the upper torso of side `red`.
    eng::Color shirt(int k, bool red) {
        // The expected colour is worked out from the skin's own first torso layer and the side
        // colour, independently of what the scene drew.
        const game::SpriteLayer& l = look::playSkin()->part(k, look::kTorso).layers[0];
        return game::toneColor(l, look::sideColor(red));
    }
    // Blue's accessories are listed before red's, so with one on each side index 0 is blue's and
    // index 1 is red's.
    static std::vector<const char*> shownAccessories(eng::Scene& s) {
        std::vector<const char*> out;
        for (auto* a : s.findObjectsOfType<game::SkinBleu>(true))
            if (a->object().activeInHierarchy()) out.push_back(a->object().name().c_str());
        for (auto* a : s.findObjectsOfType<game::SkinRouge>(true))
            if (a->object().activeInHierarchy()) out.push_back(a->object().name().c_str());
        return out;
    }

    eng::Runtime rt;
};

TEST_F(AppearanceScenario, NoChoiceDrawsTheClassicFightersAsTheyAlwaysLooked) {
    fight(false);
    for (bool red : {false, true}) {
        SCOPED_TRACE(red ? "red" : "blue");
        const names::Side& n = names::side(red);
        const eng::Color side = look::sideColor(red);
        for (const char* p : {n.head, n.torso, n.torso2}) {
            // Skin 0 is the classic look, in which a part shows the plain side colour.
            EXPECT_EQ(sprite(p).color, side) << p;
            EXPECT_EQ(part(p).shownSkin(), 0);
        }
        // The face: two ink eyes where the head always had them.
        eng::SceneObject* head = rt.scene().find(n.head);
        eng::Transform* faceAt = head->transform().find(std::string(n.head) + " Visage");
        ASSERT_TRUE(faceAt);
        eng::SceneObject* face = &faceAt->object();
        EXPECT_EQ(face->transform().localPosition(), (eng::Vec3{0, 0, 0}));
        const auto& eye = *face->getComponent<eng::SpriteRenderer>();
        // The eye offsets scale with the head's radius: a head 1 unit across would give r = 0.5
        // and an offset of (0.11, 0.08).
        const float r = content::FighterTuning{}.headDiameter * 0.5f;
        EXPECT_EQ(eye.color, content::palette::Ink);
        EXPECT_FLOAT_EQ(eye.shape.size.x, content::FighterTuning{}.eyeDiameter);
        EXPECT_EQ(eye.shape.offset, (eng::Vec2{r * 0.22f, r * 0.16f}));
        EXPECT_TRUE(shownAccessories(rt.scene()).empty());
    }
    EXPECT_TRUE(rt.scene().find(names::WingsBlue)->children()[0]->activeSelf()) << "the no-wings slot";
}

TEST_F(AppearanceScenario, ATwoPlayerFightDressesEachSideInItsChoice) {
    fight(false, [] {
        SelectItemsScript::isPlayerVs = true;
        SelectItemsScript::_selectSkinNum = 4;
        SelectItemsScript::selectSkinNum2 = 19;
        SelectItemsScript::_selectWingsNum = 3;   // wings 2
        SelectItemsScript::selectWingsNum2 = 12;  // wings 11
        // Accessory numbers count from 1 while the table counts from 0, so 7 is checked against
        // entry 6 and red's 28 against entry 27.
        game::GameManager::instance->AccesorieB = 7;
        game::GameManager::instance->AccesorieR = 28;
    });
    rt.step();
    EXPECT_EQ(sprite(names::Blue.torso).color, shirt(4, false)) << "over the side colour of the hit component";
    EXPECT_EQ(sprite(names::Red.torso).color, shirt(19, true));
    EXPECT_EQ(part(names::Red.head).shownSkin(), 19);
    // Collects every active slot, so comparing with a single index also proves that no second pair
    // of wings is showing. Slot 0 stands for no wings, which is why choice 3 is wings 2.
    auto wingsShown = [&](const char* holder) {
        std::vector<int> out;
        const auto& c = rt.scene().find(holder)->children();
        for (size_t i = 0; i < c.size(); ++i)
            if (c[i]->activeSelf()) out.push_back(int(i));
        return out;
    };
    EXPECT_EQ(wingsShown(names::WingsBlue), std::vector<int>{3});
    EXPECT_EQ(wingsShown(names::WingsRed), std::vector<int>{12});
    std::vector<const char*> acc = shownAccessories(rt.scene());
    ASSERT_EQ(acc.size(), 2u);
    EXPECT_STREQ(acc[0], look::accessories()[6].name);
    EXPECT_STREQ(acc[1], look::accessories()[27].name);
}

TEST_F(AppearanceScenario, TheAIOpponentWearsTheLookDrawnForIt) {
    fight(true);
    // Read after the fight has started, since the value is drawn along the way; the test checks
    // its range, 0 to 24, and then that red wears exactly that skin.
    int drawn = game::ForOnlineMOde::randNUmer;
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 25);
    EXPECT_EQ(part(names::Red.torso).shownSkin(), drawn);
    EXPECT_EQ(sprite(names::Red.torso).color, shirt(drawn, true));
    EXPECT_EQ(part(names::Blue.torso).shownSkin(), 0);
}

TEST_F(AppearanceScenario, TheRewardsRedrawTheBlueFighter) {
    fight(true);
    game::GameBeginManager* boot = game::GameBeginManager::_inst;
    ASSERT_TRUE(boot);
    // Counted before the change, so a redraw that created objects would show as a higher count.
    const size_t objects = rt.scene().objectCount();
    boot->changeBody(23);
    EXPECT_EQ(rt.scene().objectCount(), objects) << "the skin's layers were made with the fighter";
    EXPECT_EQ(SelectItemsScript::_selectSkinNum, 23);
    // No step is run after changeBody, so the new colour has to be there as soon as the call
    // returns.
    EXPECT_EQ(sprite(names::Blue.torso).color, shirt(23, false));
    EXPECT_EQ(part(names::Blue.head).shownSkin(), 23);
    EXPECT_EQ(part(names::Red.head).shownSkin(), game::ForOnlineMOde::randNUmer) << "only the blue fighter";
    boot->changeWings(4);
    ASSERT_EQ(boot->wings.size(), size_t(look::kWingsCount));
    // The argument is the slot index itself, so 4 turns on slot 4 and every other slot must be
    // off.
    for (size_t i = 0; i < boot->wings.size(); ++i) EXPECT_EQ(boot->wings[i]->activeSelf(), i == 4);
}

// The same demo duel, once in the classic look and once in every kind of look; the bodies
// must end where they did.
TEST_F(AppearanceScenario, LooksNeverMoveABody) {
    auto run = [](bool dressed) {
        // Each run clears the statics and builds its own runtime, leaving the fixture's rt unused,
        // so nothing carries over from the classic run to the dressed one.
        game::resetStatics();
        eng::RuntimeOptions ro;
        // Both runs share the seed, map and AI levels, which leaves the looks as the only
        // difference between them.
        ro.seed = 99;
        eng::Runtime r(ro);
        content::registerScenes(r);
        content::FightSetup setup;
        setup.demo = true;
        setup.aiLevel = 6;
        setup.blueAiLevel = 6;
        setup.map = 0;
        content::startFight(r, setup);
        if (dressed) {
            SelectItemsScript::_selectSkinNum = 31;
            SelectItemsScript::_selectWingsNum = 6;
            game::GameManager::instance->AccesorieB = 28;
            game::GameManager::instance->AccesorieR = 30;
        }
        for (int i = 0; i < 600; ++i) r.step();
        // The hash stands for the state of the physics world after 600 steps, so one body ending
        // elsewhere is expected to change it.
        return r.scene().physics().stateHash();
    };
    uint64_t classic = run(false);
    uint64_t dressed = run(true);
    EXPECT_EQ(classic, dressed);
}

} // namespace
