// The fight bootstrap: arena draw rules, survival and tournament overrides, the skin offer,
// the opening freeze and the layer moves of two-player survival.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/match/GameBeginManager.h"
#include "game/modes/LevelLockSystem.h"
#include "game/menus/SelectItemsScript.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace names = game::names;

using namespace eng;
using game::GameBeginManager;
using game::GameManager;

namespace {

// Each test sets fields on gm and then calls fight(), which loads scene 2 afresh and lets the
// bootstrap act on them. The same gm serves across several loads, whereas all scene objects are
// new after each one.
class Bootstrap : public testsupport::GameTest {
protected:
    GameManager* gm = nullptr;
    // Filled again by buildFight on each load, so the pointers refer to the walls of the latest
    // fight scene only.
    SceneObject* walls[3] = {};

    void SetUp() override {
        gm = &makeGameManager();
        rt.scenes().registerScene(2, "Fight", [this](Scene& s) { buildFight(s); });
    }

    // A fight scene with marker templates: "Map k" creates an object named "Built k".
    void buildFight(Scene& s) {
        auto& b = s.createObject("GameBeginManager")->addComponent<GameBeginManager>();
        // The table is zero-based and the object names one-based: slot 21 builds "Built 22". k is
        // captured by value, so each slot keeps its own number after the loop has ended.
        for (int k = 1; k <= 31; ++k)
            b.Map[size_t(k - 1)] = [k](Scene& sc, SceneObject* p) { return sc.createObject("Built " + std::to_string(k), p); };
        // Named without a number, so builtArena() does not count the survival terrain as an arena.
        b.SurvivalMap = [](Scene& sc, SceneObject* p) { return sc.createObject("Built survival", p); };
        b.SwordCharge = &s.createObject("SwordCharge")->addComponent<LineRenderer>();
        for (int i = 0; i < 3; ++i) {
            walls[i] = s.createObject("Wall " + std::to_string(i));
            b.LimiteDeLaMap.push_back(walls[i]);
        }
        b.BarreGauche = s.createObject(names::Blue.healthBar);
        b.BarreDroite = s.createObject(names::Red.healthBar);
        b.ScoreGauche = s.createObject("ScoreGauche");
        b.ScoreDroite = s.createObject("ScoreDroite");
        // They start hidden, so one found active after the bootstrap was switched on by it.
        for (auto* o : {b.BarreGauche, b.BarreDroite, b.ScoreGauche, b.ScoreDroite}) o->setActive(false);
    }

    GameBeginManager& fight() {
        rt.loadScene(2);
        rt.step();   // the bootstrap runs before the first step
        return *GameBeginManager::_inst;
    }
    // Gives the number k of the template that was built, not the index that chose it; 0 means that
    // no numbered arena stands.
    int builtArena() {
        for (int k = 1; k <= 31; ++k)
            if (scene().find("Built " + std::to_string(k))) return k;
        return 0;
    }
};

} // namespace

TEST_F(Bootstrap, RandomArenaNeverTwentyOneAndTwentyTwoOnlyWithHealthBars) {
    // 21 asks for a draw here, which is why it must not come out as a result.
    gm->map = 21;
    std::set<int> withoutBars, withBars;
    for (int i = 0; i < 300; ++i) {
        // Even rounds run without bars and odd ones with them, 150 draws each. If 30 arenas were
        // equally likely, 150 draws would miss a given one about 0.6% of the time, so a much
        // shorter loop would make the check for arena 22 unreliable.
        gm->HealthBar = (i % 2) == 1;
        int drawn = fight().RandomMap;
        (gm->HealthBar ? withBars : withoutBars).insert(drawn);
    }
    EXPECT_EQ(withoutBars.count(21), 0u);
    EXPECT_EQ(withoutBars.count(22), 0u);
    EXPECT_EQ(withBars.count(21), 0u);
    EXPECT_EQ(withBars.count(22), 1u) << "arena 22 can be drawn with health bars";
    // Guards against a draw stuck on a few arenas, which would pass the exclusion checks above.
    EXPECT_GT(withoutBars.size(), 20u);
}

TEST_F(Bootstrap, ChosenArenaIsBuiltFromTheTableRegardlessOfHealthBars) {
    // map is the configured index and templ the k of the "Built k" expected for it. The two differ
    // in most rows: index 5 builds template 16, and 30 and 31 are crossed over.
    struct Case { int map; int templ; };
    for (Case c : {Case{22, 22}, Case{5, 16}, Case{13, 17}, Case{15, 6}, Case{16, 14}, Case{30, 31}, Case{31, 30},
                   Case{0, 1}}) {
        gm->map = c.map;
        // With bars off a draw never gives 22, yet the first case still gets it, because the
        // exclusion applies to draws and not to a chosen map.
        gm->HealthBar = false;
        EXPECT_EQ(fight().RandomMap, c.map);
        EXPECT_EQ(builtArena(), c.templ) << "index " << c.map;
    }
}

TEST_F(Bootstrap, HealthBarsAndScoresFollowTheConfiguration) {
    gm->map = 3;
    gm->HealthBar = true;
    gm->GaucheVictory = 2;
    fight();
    EXPECT_TRUE(scene().findIncludingInactive(names::Blue.healthBar)->activeSelf());
    EXPECT_TRUE(scene().findIncludingInactive("ScoreGauche")->activeSelf());
    // The reload builds new bars, hidden again, so this half shows that the bootstrap leaves them
    // off while the scores still appear.
    gm->HealthBar = false;
    fight();
    EXPECT_FALSE(scene().findIncludingInactive(names::Red.healthBar)->activeSelf());
    EXPECT_TRUE(scene().findIncludingInactive("ScoreDroite")->activeSelf());
}

TEST_F(Bootstrap, SurvivalWithAChosenMapBuildsTheTerrainWithoutWallsBarsOrScores) {
    gm->Survival = true;
    rt.loadScene(2);
    // The instance exists as soon as the scene is loaded, but the bootstrap waits for the step.
    // fight() does both at once and would leave no moment to set this.
    GameBeginManager::_inst->MapSelection = 4;   // a scene value other than 21
    rt.step();
    EXPECT_EQ(GameBeginManager::_inst->RandomMap, GameBeginManager::kSurvivalTerrain);
    EXPECT_NE(scene().find("Built survival"), nullptr);
    // The walls were created active, so the bootstrap must have switched them off.
    for (auto* w : walls) EXPECT_FALSE(w->activeSelf());
    EXPECT_FALSE(scene().findIncludingInactive("ScoreGauche")->activeSelf());
    EXPECT_EQ(builtArena(), 0);
}

TEST_F(Bootstrap, StoryLevelOverridesTheArenaButNotTheDisplayDecision) {
    game::SelectItemsScript::ischeckTournament = true;
    // Story levels count from 1: level 8 becomes index 7, and the 3 set in gm->map is ignored.
    game::LevelLockSystem::mapValue = 8;
    gm->map = 3;
    EXPECT_EQ(fight().RandomMap, 7);
    EXPECT_EQ(builtArena(), 8);
    game::LevelLockSystem::mapValue = 22;   // index 21: nothing is built
    EXPECT_EQ(fight().RandomMap, 21);
    EXPECT_EQ(builtArena(), 0);
}

TEST_F(Bootstrap, SkinOfferEveryThirdLoadOnlyInOnePlayerOutsideTournaments) {
    gm->OnePlayer = true;
    gm->map = 3;
    fight();
    fight();
    // The counter goes 1, 2 and then back to 0 on the third load, which is the one that makes the
    // offer.
    EXPECT_EQ(GameBeginManager::countLEvels, 2);
    fight();
    EXPECT_EQ(GameBeginManager::countLEvels, 0);
    EXPECT_GE(GameBeginManager::outfitnum, 3);
    EXPECT_LT(GameBeginManager::outfitnum, 26);
    EXPECT_FALSE(GameBeginManager::isStop) << "the joystick layout releases the pause before the first step";

    // In a tournament the third load offers nothing, but the counter still restarts.
    GameBeginManager::outfitnum = 0;
    game::SelectItemsScript::ischeckTournament = true;
    game::LevelLockSystem::mapValue = 4;
    fight();
    fight();
    fight();
    EXPECT_EQ(GameBeginManager::countLEvels, 0);
    EXPECT_EQ(GameBeginManager::outfitnum, 0);

    // An unlocked skin is never offered.
    game::SelectItemsScript::ischeckTournament = false;
    // Marks the whole range an offer can come from, 3 to 25. With even one number left out, the
    // result would depend on the draw.
    for (int n = 3; n < 26; ++n) prefs().setInt("SkinLocked" + std::to_string(n), 1);
    fight();
    fight();
    fight();
    EXPECT_EQ(GameBeginManager::outfitnum, 0);
}

TEST_F(Bootstrap, OpeningFreezeReleasesInTheStepBeforeTheCountRunsOut) {
    gm->map = 3;
    rt.loadScene(2);
    GameBeginManager& b = *GameBeginManager::_inst;
    SceneObject* a = scene().createObject("Blue body");
    // buildFight makes no fighters, so a body is handed over between the load and the first step,
    // in time for the freeze to take hold of it.
    b.rbjoueur1 = &a->addComponent<RigidBody>();
    b.count = 5;
    scene().commit();
    rt.step();   // bootstrap, then step 1: count 5 -> 4
    EXPECT_EQ(b.rbjoueur1->constraints(), unsigned(FreezeAll));
    rt.step();
    rt.step();   // 3 -> 2
    // Still frozen with the count at 2 and free once it reaches 1, so the two checks enclose the
    // exact step of the release.
    EXPECT_EQ(b.rbjoueur1->constraints(), unsigned(FreezeAll));
    rt.step();   // 2 -> 1: released in the (N-1)-th step
    EXPECT_EQ(b.rbjoueur1->constraints(), unsigned(ConstraintNone));
}

TEST_F(Bootstrap, TwoPlayerSurvivalLeavesNothingOnTheRedLayers) {
    gm->Survival = true;
    gm->TwoPlayerSurvival = true;
    // Takes the place of the scene registered in SetUp under the same index; the usual fight is
    // built first and the layer objects are added to it.
    rt.scenes().registerScene(2, "Fight", [this](Scene& s) {
        buildFight(s);
        for (int l : {layers::BlueParts, layers::BlueWeapon, layers::RedParts, layers::RedWeapon,
                      layers::BlueSpecialWeapon, layers::RedSpecialWeapon, layers::Untouchable}) {
            // The name keeps the number of the layer the object was created on, so it can still be
            // found by its origin after it has been moved.
            SceneObject* o = s.createObject("Layer " + std::to_string(l));
            o->setLayer(l);
            SceneObject* hidden = s.createObject("Hidden " + std::to_string(l), o);
            hidden->setLayer(l);
            // An inactive child on each layer shows that the move also reaches objects a search of
            // active ones would pass over.
            hidden->setActive(false);
        }
        s.createObject(names::Red.root);
        auto& fx = s.findIncludingInactive("Layer 12")->addComponent<PointEffector>();
        // Both blue bits must turn into their red counterparts while Ground stays. Comparing the
        // whole mask below also catches a blue bit left behind.
        fx.colliderMask = layerBit(layers::BlueParts) | layerBit(layers::BlueSpecialWeapon) | layerBit(layers::Ground);
    });
    rt.loadScene(2);
    rt.step();
    for (SceneObject* o : scene().allObjects(true)) {
        EXPECT_NE(o->layer(), layers::RedParts) << o->name();
        EXPECT_NE(o->layer(), layers::RedWeapon) << o->name();
        EXPECT_NE(o->layer(), layers::RedSpecialWeapon) << o->name();
    }
    EXPECT_EQ(scene().findIncludingInactive("Hidden 11")->layer(), layers::BlueParts);
    EXPECT_EQ(scene().findIncludingInactive("Hidden 19")->layer(), layers::BlueSpecialWeapon);
    auto* fx = scene().findIncludingInactive("Layer 12")->getComponent<PointEffector>();
    EXPECT_EQ(fx->colliderMask, layerBit(layers::RedParts) | layerBit(layers::RedSpecialWeapon) | layerBit(layers::Ground));
    EXPECT_NE(scene().find(names::Red.root), nullptr);
}
