// The scythe in the real fight: its wave goes out at the scythe with a reach of 3 units and
// throws a fighter caught inside it out past its rim, hitting it; the wave follows the scythe,
// shrinking, for 100 steps and goes out; the scythe's fighter is a ghost, every body part on the
// untouchable layer, for exactly 50 steps, its scythe still a weapon.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/weapons/melee/Faux.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;
namespace layers = game::layers;

namespace {

class ScytheScenario : public weaponscenario::SymbolScenario {
protected:
    game::Faux* scythe = nullptr;

    void SetUp() override {
        SymbolScenario::SetUp();
        fight(17);
        scythe = &driver<game::Faux>(Side::Blue);
        aimAndRelease({1, 0}, 20);
    }
    // The wave's reach in the world (its radius in its own units, at its scale).
    float reach() const { return scythe->wave()->radius() * scythe->ObjectEnvoi->transform().localScale().x; }
    int sincePower() const { return game::Faux::kCooldown - scythe->Cooldown; }
    // The blue fighter's body parts: every part with a body but the scythe.
    std::vector<SceneObject*> blueParts() const {
        std::vector<SceneObject*> out;
        for (RigidBody* rb : bodies(Side::Blue))
            if (!rb->object().compareTag(game::tags::Weapon)) out.push_back(&rb->object());
        return out;
    }
};

} // namespace

TEST_F(ScytheScenario, TheWaveThrowsAFighterCaughtInsideItOutPastItsRimAndHitsIt) {
    SceneObject& wave = *scythe->ObjectEnvoi;
    ASSERT_TRUE(wave.activeSelf());
    EXPECT_NEAR(reach(), 3.0f, 0.05f);
    EXPECT_LT((position(wave) - weaponPosition(Side::Blue)).magnitude(), 0.2f) << "at the scythe (as the step began)";
    // Red's torso put 1.2 units from the wave's centre.
    moveFighter(Side::Red, position(wave) + Vec2{1.2f, 0} - torsoPosition(Side::Red));
    step(2);
    EXPECT_GT((torsoPosition(Side::Red) - position(wave)).magnitude(), reach()) << "thrown out past the rim";
    EXPECT_LT(hp(Side::Red), 1) << "and hit";
    EXPECT_GE(tally(Side::Blue).hits, 1);
}

TEST_F(ScytheScenario, TheWaveFollowsTheScytheShrinkingForAHundredStepsAndGoesOut) {
    SceneObject& wave = *scythe->ObjectEnvoi;
    push(Side::Blue, {0, 1});   // the scythe moves: the wave goes with it
    float last = reach();
    Vec2 from = position(wave);
    while (sincePower() < 99) {
        step(1);
        ASSERT_TRUE(wave.activeSelf()) << sincePower();
        ASSERT_LE(reach(), last) << sincePower();
        last = reach();
    }
    EXPECT_GT((position(wave) - from).magnitude(), 1) << "it went with the scythe";
    EXPECT_LT((position(wave) - weaponPosition(Side::Blue)).magnitude(), 0.5f);
    EXPECT_LT(reach(), 0.2f) << "next to nothing at the end";
    EXPECT_GT(reach(), 0) << "never nothing at all";
    step(1);
    EXPECT_FALSE(wave.activeSelf()) << "out after its hundred steps";
}

TEST_F(ScytheScenario, TheScythesFighterIsAGhostForFiftyStepsAndItsScytheStaysAWeapon) {
    const std::vector<SceneObject*> parts = blueParts();
    ASSERT_GT(parts.size(), 10u);
    auto ghosts = [&] {
        int n = 0;
        for (SceneObject* o : parts) n += o->layer() == layers::Untouchable;
        return n;
    };
    EXPECT_EQ(ghosts(), int(parts.size())) << "every body part untouchable";
    EXPECT_EQ(weapon(Side::Blue)->layer(), layers::BlueWeapon);
    while (ghosts() > 0 && sincePower() < 100) step(1);
    EXPECT_EQ(sincePower(), 50) << "whole again 50 steps after the power";
    for (SceneObject* o : parts) EXPECT_EQ(o->layer(), layers::BlueParts) << o->name();
}
