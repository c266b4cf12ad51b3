// The electric axe in the real fight: the throw (the axe flies out harder-hitting, comes back
// after 25 steps, is caught and hung from the hand, and only then counts down its 50 steps; a
// far axe is caught anyway), the shock wave of its first contact (the fighter it reaches bound
// and limp, given back after), the rage (the punch 40 steps after the release) and the wind
// (a zone along the aim whose pull builds from the 56th step, switched off at the end, never
// followed by another wind).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/sabre/DoubleAxe.h"
#include "game/weapons/sabre/disemblr.h"
#include "game/weapons/sabre/electricity.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;
using game::DoubleAxe;

namespace {

class ElectricAxeScenario : public weaponscenario::SymbolScenario {
protected:
    DoubleAxe& axe() { return driver<DoubleAxe>(Side::Blue); }
    float headDamage() { return weapon(Side::Blue, 1)->getComponent<game::WeaponCollisionManager>()->DAMAGE; }
    float handleDamage() { return weapon(Side::Blue, 0)->getComponent<game::WeaponCollisionManager>()->DAMAGE; }
    // Fires the power `choice` along `aim`.
    void fire(int choice, Vec2 aim) {
        axe().PowerChoice = choice;
        aimAndRelease(aim, 5);
    }
    float handDistance() { return (position(*weapon(Side::Blue, 1)) - axe().bras->position().xy()).magnitude(); }
    // Blue stands `gap` units left of red, torso to torso; the aim from blue's axe to red.
    Vec2 closeIn(float gap) {
        moveFighter(Side::Blue, {torsoPosition(Side::Red).x - gap - torsoPosition(Side::Blue).x, 0});
        step(20);
        return (torsoPosition(Side::Red) - weaponPosition(Side::Blue, 1)).normalized();
    }
};

} // namespace

TEST_F(ElectricAxeScenario, TheThrownAxeFliesOutComesBackAndOnlyThenRecovers) {
    fight(31);
    auto& a = axe();
    ASSERT_EQ(a.Manche, weapon(Side::Blue, 0)) << "the handle is the row's first object";
    EXPECT_FLOAT_EQ(headDamage(), DoubleAxe::kHeldHead);
    fire(DoubleAxe::Throwing, {0.3f, 1});   // up and away, into the open
    EXPECT_TRUE(a.Throw);
    EXPECT_FALSE(a.jointArme->enabled());
    EXPECT_FLOAT_EQ(headDamage(), DoubleAxe::kThrownHead);
    EXPECT_FLOAT_EQ(handleDamage(), DoubleAxe::kThrownHandle);
    EXPECT_NE(a.PowerChoice, -1);
    int steps = 0;
    float farthest = 0;
    while (!a.Return && steps < 100) {
        step(1);
        ++steps;
        farthest = std::max(farthest, handDistance());
        EXPECT_EQ(a.Cooldown, DoubleAxe::kThrowCooldown) << "held while the axe is out";
    }
    EXPECT_EQ(steps, DoubleAxe::kReturnAfterSteps) << "the return begins 0.5 s after the throw";
    EXPECT_GT(farthest, 5) << "the axe flew well away from the hand";
    while (a.Throw && steps < 400) {
        step(1);
        ++steps;
    }
    ASSERT_FALSE(a.Throw) << "caught";
    EXPECT_LT(a.returnSteps(), a.returnTimeout) << "caught in reach, not by the timeout";
    step(2);   // the axe is off for one step while it is hung again
    EXPECT_TRUE(a.jointArme->enabled());
    EXPECT_TRUE(weapon(Side::Blue, 1)->activeSelf());
    EXPECT_TRUE(a.Manche->activeSelf());
    EXPECT_LT(handDistance(), 3) << "back in the hand";
    EXPECT_FLOAT_EQ(headDamage(), DoubleAxe::kHeldHead);
    EXPECT_FLOAT_EQ(handleDamage(), DoubleAxe::kHeldHandle);
    EXPECT_EQ(a.Cooldown, DoubleAxe::kThrowCooldown - 1) << "the 50 steps start at the catch";
}

TEST_F(ElectricAxeScenario, AnAxeThatCannotComeBackIsCaughtAfterTheTimeout) {
    fight(31);
    auto& a = axe();
    fire(DoubleAxe::Throwing, {0.3f, 1});
    RigidBody* head = a.rbSword;
    const Vec3 stuck = head->transform().position() + Vec3(0, 30, 0);
    int steps = 0;
    while (a.Throw && steps < 1000) {
        if (a.Throw) {   // held far from the hand, as if stuck
            head->transform().setPosition(stuck);
            head->setVelocity({});
        }
        step(1);
        ++steps;
    }
    ASSERT_FALSE(a.Throw) << "a stuck axe froze its cool-down for good";
    EXPECT_EQ(steps, DoubleAxe::kReturnAfterSteps + a.returnTimeout - 1) << "the return's first step is the 25th";
    step(3);
    EXPECT_LT(handDistance(), 3) << "back in the hand";
    EXPECT_LT(a.Cooldown, DoubleAxe::kThrowCooldown) << "recovering";
}

TEST_F(ElectricAxeScenario, TheShockOfTheThrownAxeBindsAndStunsTheFighterAndGivesItBack) {
    fight(31);
    auto& a = axe();
    const Vec2 aim = closeIn(3.5f);
    auto* bind = a.ElectricWaveEffect->getComponent<game::disemblr>();
    auto* stun = a.ElectricWaveEffect->getComponent<game::electricity>();
    auto* redTorso = part(Side::Red, names(Side::Red).torso).getComponent<Collider>();
    fire(DoubleAxe::Throwing, aim);
    int steps = 0;
    while (!a.ElectricWaveEffect->activeSelf() && steps < 25) {
        step(1);
        ++steps;
    }
    ASSERT_TRUE(a.ElectricWaveEffect->activeSelf()) << "the thrown axe met red and struck";
    EXPECT_TRUE(a.electricChocWave->enabled());
    step(2);
    EXPECT_TRUE(bind->Eletric) << "red is bound";
    EXPECT_EQ(bind->ParentStick, &part(Side::Red, names(Side::Red).root));
    EXPECT_TRUE(stun->holding()) << "red is limp";
    EXPECT_FALSE(redTorso->enabled());
    for (int i = 0; i < DoubleAxe::kShockSteps; ++i) step(1);
    EXPECT_FALSE(a.electricChocWave->enabled()) << "the wave's collider is on 0.3 s";
    for (int i = 0; i < 30; ++i) step(1);
    EXPECT_FALSE(stun->holding());
    EXPECT_TRUE(redTorso->enabled()) << "red is solid again";
    EXPECT_GT(torsoPosition(Side::Red).y, -3) << "and did not fall through the ground";
    step(75);   // 1.5 s
    EXPECT_FALSE(bind->Eletric) << "free after 1.5 s";
}

TEST_F(ElectricAxeScenario, TheRagePunchesFortyStepsAfterTheRelease) {
    fight(31);
    auto& a = axe();
    fire(DoubleAxe::Rage, {1, 0});
    EXPECT_TRUE(a.rage);
    EXPECT_EQ(a.Cooldown, DoubleAxe::kRageCooldown);
    int steps = 0;
    while (!a.axePunch->activeSelf() && steps < 100) {
        step(1);
        ++steps;
    }
    EXPECT_EQ(steps, 40) << "the punch at Cooldown 110";
    EXPECT_FALSE(a.rage);
    EXPECT_LT((position(*a.axePunch) - weaponPosition(Side::Blue, 1)).magnitude(), 1.0f) << "at the axe";
}

TEST_F(ElectricAxeScenario, TheWindPullsAlongTheAimFromThe56thStepAndIsSwitchedOff) {
    fight(31);
    auto& a = axe();
    const Vec2 aim = closeIn(6);
    const Vec2 redBefore = torsoPosition(Side::Red);
    fire(DoubleAxe::WindPower, aim);
    ASSERT_TRUE(a.Vent->activeSelf());
    EXPECT_NE(a.PowerChoice, DoubleAxe::WindPower);
    const float expected = std::atan2(a.Powerhit.y, a.Powerhit.x) * kRad2Deg + 90;
    EXPECT_NEAR(std::remainder(a.Vent->transform().angle() - expected, 360.0f), 0, 0.01f);
    int firstPull = 0;
    for (int s = 1; a.Wind && s < 400; ++s) {
        step(1);
        if (!firstPull && a.WindParam->forceMagnitude != 0) firstPull = s;
    }
    EXPECT_EQ(firstPull, 56) << "the pull builds from the 56th step";
    EXPECT_EQ(a.Cooldown, 10);
    EXPECT_FLOAT_EQ(a.WindParam->forceMagnitude, 0);
    EXPECT_FALSE(a.Vent->activeSelf()) << "the zone is switched off with the wind";
    EXPECT_GT(dot(redBefore - torsoPosition(Side::Red), aim), 0.3f) << "red was pulled towards the axe";
}

TEST_F(ElectricAxeScenario, AWindIsNeverFollowedByAWind) {
    fight(31);
    auto& a = axe();
    // However often the wind is forced, the power that follows is never a wind.
    for (int i = 0; i < 6; ++i) {
        fire(DoubleAxe::WindPower, {0, 1});
        EXPECT_NE(a.PowerChoice, DoubleAxe::WindPower);
        while (a.Wind) step(1);
        step(12);
    }
}
