// The spear thrower in the real fight: its power throws a spear from the one in hand along the
// last aim, with its impulse of 25 (some 31 units a second for the thrown spear's 0.8), point
// first, and it is the thrown spear that hits the fighter it was thrown at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/RigidBody.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/melee/Lancier.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class SpearScenario : public weaponscenario::SymbolScenario {};

} // namespace

TEST_F(SpearScenario, TheSpearIsThrownAlongTheAimAndItIsTheThrownOneThatHits) {
    fight(24);
    pinFighter(Side::Red, {-3, 0});   // a target that does not flinch
    auto& thrower = driver<game::Lancier>(Side::Blue);
    for (int i = 0; i < 40; ++i) {
        push(Side::Blue, (headPosition(Side::Red) - position(thrower.object())).normalized());
        step(1);
    }
    const Vec2 aim = thrower.Power;
    aimAndRelease(aim, 0);
    SceneObject& spear = *thrower.Montagne;
    RigidBody& body = *spear.getComponent<RigidBody>();
    ASSERT_TRUE(spear.activeSelf());
    const Vec2 from = position(spear) - body.velocity() * 0.02f;   // it has flown one step
    EXPECT_LT((from - position(thrower.object())).magnitude(), 0.5f) << "from the spear in hand";
    EXPECT_NEAR(body.velocity().magnitude(), 25 / body.mass(), 1.0f);
    EXPECT_GT(body.velocity().normalized().x * aim.x + body.velocity().normalized().y * aim.y, 0.98f) << "along the aim";

    const auto& hits = *spear.getComponent<game::WeaponCollisionManager>();
    bool thrownHit = false, pointFirst = false;
    for (int i = 0; i < 30 && !thrownHit; ++i) {
        step(1);
        const float a = body.rotation() * kPi / 180;
        const Vec2 along{-std::sin(a), std::cos(a)};
        if (body.velocity().magnitude() > 10 && along.x * body.velocity().normalized().x + along.y * body.velocity().normalized().y > 0.95f)
            pointFirst = true;
        thrownHit = hits.TimeCollision == game::WeaponCollisionManager::kDamageCooldown;
    }
    EXPECT_TRUE(pointFirst) << "it flies point first";
    EXPECT_TRUE(thrownHit) << "the thrown spear took health";
    EXPECT_LT(hp(Side::Red), 1);
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}
