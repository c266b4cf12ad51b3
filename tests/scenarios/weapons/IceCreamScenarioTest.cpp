// The ice cream in the real fight: its power throws the scoop out of the top of the cone, the
// way the cone points, with its impulse of 30 (some 30 units a second for the 1-unit scoop), and
// the scoop hits the fighter it was thrown at; 150 steps later the cone may throw again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/RigidBody.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/melee/IceCream.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class IceCreamScenario : public weaponscenario::SymbolScenario {
protected:
    // The way the cone points (its +y), in the world.
    Vec2 coneAxis() const {
        const float a = weapon(Side::Blue)->getComponent<RigidBody>()->rotation() * kPi / 180;
        return {-std::sin(a), std::cos(a)};
    }
};

} // namespace

TEST_F(IceCreamScenario, TheScoopLeavesTheConeTheWayItPointsAndHitsTheFighterItWasThrownAt) {
    fight(10);
    pinFighter(Side::Red, {-3, 0});
    auto& ice = driver<game::IceCream>(Side::Blue);
    for (int i = 0; i < 40; ++i) {
        push(Side::Blue, (headPosition(Side::Red) - weaponPosition(Side::Blue)).normalized());
        step(1);
    }
    release(Side::Blue);
    // The release is read in the next step: the cone's pose as that step begins is the throw's.
    step(1);
    const Vec2 axis = coneAxis();
    const Vec2 top = weaponPosition(Side::Blue) + axis * 1.62f;
    step(1);
    ASSERT_EQ(tally(Side::Blue).powers, 1);
    RigidBody& scoop = *ice.Montagne->getComponent<RigidBody>();
    ASSERT_TRUE(ice.Montagne->activeSelf());
    EXPECT_NEAR(scoop.velocity().magnitude(), 30 / scoop.mass(), 1.0f);
    const Vec2 v = scoop.velocity().normalized();
    EXPECT_GT(v.x * axis.x + v.y * axis.y, 0.98f) << "the way the cone points";
    EXPECT_LT((scoop.worldCenterOfMass() - scoop.velocity() * 0.02f - top).magnitude(), 0.3f)
        << "out of the top of the cone";

    const auto& hits = *ice.Montagne->getComponent<game::WeaponCollisionManager>();
    bool scoopHit = false;
    for (int i = 0; i < 30 && !scoopHit; ++i) {
        step(1);
        scoopHit = hits.TimeCollision == game::WeaponCollisionManager::kDamageCooldown;
    }
    EXPECT_TRUE(scoopHit) << "the scoop took health";
    EXPECT_LT(hp(Side::Red), 1);

    while (ice.Cooldown > 0) step(1);
    aimAndRelease({1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 2) << "the cone throws again after its 150 steps";
}
