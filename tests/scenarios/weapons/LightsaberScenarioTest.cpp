// The light sabres in the real fight: every power hit switches the main sabre between its single
// and double forms (collider, strength, hinge, looks), the other sabre takes the cool-down only;
// a charged lightning strikes out along the last aim, hits the fighter it reaches and stops
// hitting 9 steps later; a charged force punch flies out along the aim, throws the fighter it
// meets and stops hitting after its own 9 steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/sabre/lightsab.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

// Helpers for the tests of a pair of sabres that blue carries: they reach each sabre's driver,
// draw a chosen force power, set the distance to red and read whether a strike can still hit. A
// test that wants a charged power closes in first, then charges, then releases along the aim that
// closeIn returned.
class LightsaberScenario : public weaponscenario::SymbolScenario {
protected:
    game::lightsab& mainSabre() { return driver<game::lightsab>(Side::Blue); }
    game::lightsab& otherSabre() { return *weapon(Side::Blue, 1)->getComponent<game::lightsab>(); }

    // The once-a-second draw, made until it charges `kind` (the run's own generator).
    void charge(game::lightsab& s, int kind) {
        // The flag is cleared before each draw so that every draw starts from an uncharged sabre.
        // If the power already equals `kind`, nothing is drawn and the second assertion still
        // demands that it is charged. A failed ASSERT leaves only this helper; the calling test
        // runs on.
        for (int i = 0; i < 1000 && s.power != kind; ++i) {
            s.powerAcitavtion = false;
            s.PowerRandom();
        }
        ASSERT_EQ(s.power, kind);
        ASSERT_TRUE(s.powerAcitavtion);
    }
    // Blue stands `gap` units left of red, torso to torso; the aim from blue's sabre to red.
    Vec2 closeIn(float gap) {
        // Only x changes. With red at 6, blue at -2 and a gap of 4.5 the shift is 6 - 4.5 + 2 =
        // 3.5, which puts blue at 1.5.
        moveFighter(Side::Blue, {torsoPosition(Side::Red).x - gap - torsoPosition(Side::Blue).x, 0});
        step(20);
        // Measured after the 20 steps, because the sabre moves with the fighter and an earlier aim
        // would be out of date.
        return (torsoPosition(Side::Red) - weaponPosition(Side::Blue)).normalized();
    }
    // Reads the collider's own switch, not the object's active state, so a strike that is still
    // active can already count as no longer hitting.
    static bool boxOn(SceneObject* o) { return o->getComponent<BoxCollider>()->enabled(); }
};

} // namespace

TEST_F(LightsaberScenario, EveryPowerHitSwitchesTheMainSabresFormAndOnlyItsForm) {
    fight(25);
    auto& s = mainSabre();
    auto& other = otherSabre();
    ASSERT_TRUE(s.MainSabre);
    ASSERT_FALSE(other.MainSabre);
    // These components are fetched once and read in every round, so the test relies on the switch
    // changing them in place.
    auto* box = weapon(Side::Blue)->getComponent<BoxCollider>();
    auto* hits = weapon(Side::Blue)->getComponent<game::WeaponCollisionManager>();
    auto* hinge = weapon(Side::Blue)->getComponent<HingeJoint>();
    const Vec2 singleSize = box->size();
    rt.scheduler().cancelAll(&s);   // nothing charged, and no force power drawn meanwhile
    s.powerAcitavtion = false;
    s.forceEclair->setActive(false);
    s.forcePunch->setActive(false);
    EXPECT_FALSE(s.DoubleActive);
    EXPECT_FLOAT_EQ(hits->DAMAGE, 0.025f);

    struct Expect {
        bool twin;
        float damage, member, small, weapon, limit;
    };
    // The third row repeats the first, which shows that the switch goes back and forth rather than
    // working once each way.
    const Expect forms[] = {{true, 0.06f, 17, 22, 6.5f, 180}, {false, 0.025f, 13, 17, 4.5f, 90},
                            {true, 0.06f, 17, 22, 6.5f, 180}};
    for (const Expect& e : forms) {
        aimAndRelease({1, 0.3f}, 5);
        SCOPED_TRACE(e.twin ? "double" : "single");
        EXPECT_EQ(s.DoubleActive, e.twin);
        EXPECT_EQ(s.Cooldown, game::lightsab::kCooldown);
        EXPECT_EQ(other.Cooldown, game::lightsab::kCooldown) << "the other sabre fired in the same step";
        EXPECT_FALSE(other.DoubleActive);
        EXPECT_FLOAT_EQ(hits->DAMAGE, e.damage);
        EXPECT_FLOAT_EQ(hits->chocpowerMember, e.member);
        EXPECT_FLOAT_EQ(hits->chocpowerSmallMember, e.small);
        EXPECT_FLOAT_EQ(hits->chocpowerWeapon, e.weapon);
        EXPECT_FLOAT_EQ(hinge->limits().max, e.limit);
        EXPECT_FLOAT_EQ(hinge->limits().min, -e.limit);
        EXPECT_EQ(s.doubleSabreApp->activeSelf(), e.twin);
        EXPECT_EQ(s.AutreSabre->activeSelf(), !e.twin);
        // Compares two truth values, so the single form must also stay within one and a half times
        // the starting length.
        EXPECT_EQ(box->size().y > singleSize.y * 1.5f, e.twin) << "the double blade's collider is the longer one";
        EXPECT_FALSE(s.forceEclairPower->activeSelf()) << "nothing was charged";
        EXPECT_FALSE(s.forcePunchPower->activeSelf());
        step(12);   // past the cool-down
    }
    EXPECT_EQ(tally(Side::Blue).powers, 3) << "the pair's power counts once";
}

TEST_F(LightsaberScenario, ACooledDownReleaseDoesNothing) {
    fight(25);
    auto& s = mainSabre();
    aimAndRelease({1, 0}, 5);
    // 3 + 3 + 2 steps make 8, so the second release is read inside the 10 steps of cool-down.
    step(3);
    push(Side::Blue, {1, 0});
    step(3);
    release(Side::Blue);
    step(2);
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "armed only once the 10 steps are over";
    // A second power would have switched the sabre back to single, so this also shows that the
    // release was ignored.
    EXPECT_TRUE(s.DoubleActive);
}

TEST_F(LightsaberScenario, TheLightningStrikesAlongTheLastAimHitsAndStopsHittingNineStepsLater) {
    fight(25);
    auto& s = mainSabre();
    const Vec2 aim = closeIn(4.5f);
    charge(s, game::lightsab::kLightning);
    EXPECT_TRUE(s.forceEclair->activeSelf()) << "the charged sign shows";
    const float hpBefore = hp(Side::Red);
    aimAndRelease(aim, 5);
    SceneObject* bolt = s.forceEclairPower;
    ASSERT_TRUE(bolt->activeSelf());
    EXPECT_FALSE(s.forceEclair->activeSelf());
    EXPECT_FALSE(s.powerAcitavtion);
    const float a = std::atan2(s.Power.y, s.Power.x) * kRad2Deg;
    // The bolt's up axis is its length, hence the 90 degrees: an aim of {1, 0} gives a = 0 and an
    // expected angle of -90. The remainder makes 270 and -90 count as equal.
    EXPECT_NEAR(std::remainder(bolt->transform().angle() - (a - 90), 360.0f), 0, 0.01f);
    EXPECT_LT((position(*bolt) - weaponPosition(Side::Blue)).magnitude(), 0.5f) << "out of the sabre";
    EXPECT_GT(dot(bolt->transform().up(), aim), 0.95f) << "along the aim, though the stick is let go";
    int hitting = 0;
    // Counting starts with the cool-down at 10, and 9 steps bring it to 1. The cap of 50 ends the
    // loop if the collider never goes off.
    while (boxOn(bolt) && hitting < 50) {
        ++hitting;
        step(1);
    }
    EXPECT_EQ(hitting, 9) << "the strike's collider is off at the sabre's Cooldown 1";
    EXPECT_LT(hp(Side::Red), hpBefore) << "the strike reached red " << 4.5f << " units away";
}

TEST_F(LightsaberScenario, TheForcePunchThrowsTheFighterItMeetsAndStopsHitting) {
    fight(25);
    auto& s = mainSabre();
    const Vec2 aim = closeIn(4.0f);
    charge(s, game::lightsab::kForcePunch);
    EXPECT_TRUE(s.forcePunch->activeSelf());
    const Vec2 redBefore = torsoPosition(Side::Red);
    aimAndRelease(aim, 5);
    SceneObject* blast = s.forcePunchPower;
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_FALSE(s.forcePunch->activeSelf());
    int hitting = 0;
    while (boxOn(blast) && hitting < 100) {
        ++hitting;
        step(1);
    }
    EXPECT_EQ(hitting, s.punchSteps) << "the blast's collider goes off after its own steps";
    step(20);
    // Only movement along the aim counts: with an aim of {1, 0}, a shift of {2, 1} gives 2, and a
    // shift towards blue is negative and fails.
    const float thrown = dot(torsoPosition(Side::Red) - redBefore, aim);
    EXPECT_GT(thrown, 1.5f) << "red is thrown away along the aim";
    EXPECT_FALSE(blast->activeSelf()) << "the blast is over";
}
