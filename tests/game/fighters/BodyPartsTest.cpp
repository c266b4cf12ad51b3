// The body part components: balance of the torso parts, the legs' swing phases and knee
// limits, the feet's lift after a ground contact, the shield's growth and shrinking, and the
// shield's timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BodyFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "support/CaseNames.h"

namespace layers = game::layers;
namespace names = game::names;
namespace tags = game::tags;

using namespace eng;
using game::Equilibre;
using game::Jambe;
using game::Pied;

namespace {

class BodyParts : public fightertest::BodyFixture {};

// ---------------------------------------------------------------- balance

struct TiltCase {
    // Tilt the part starts with. Its sign picks the way back: 90 has to turn at a negative rate,
    // -30 at a positive one.
    float degrees;
    float turnRate;   // -5000 sin(tilt / 2)
};

class Balance : public fightertest::BodyFixture, public ::testing::WithParamInterface<TiltCase> {};

// The rate comes from the sine of half the tilt, so 90 degrees gives -5000 * 0.7071 = -3535.5 and
// -30 gives +1294.1. The turn is measured over the second step and must follow the rate of the
// starting tilt: at 0.02 s a step, 90 degrees turns back by 70.7.
TEST_P(Balance, TurnsBackFasterTheMoreThePartLeans) {
    RigidBody& rb = freeBody(names::Blue.torso, {0, 0});
    rb.transform().setAngle(GetParam().degrees);
    auto& e = rb.object().addComponent<Equilibre>();
    commit();
    rt.step();
    EXPECT_NEAR(e.revSpeed, GetParam().turnRate, 0.5f);
    float before = rb.rotation();
    rt.step();
    EXPECT_NEAR(rb.rotation() - before, GetParam().turnRate * 0.02f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Tilts, Balance,
                         ::testing::Values(TiltCase{90, -3535.5f}, TiltCase{-30, 1294.1f}, TiltCase{10, -435.8f},
                                           TiltCase{0, 0}),
                         [](const ::testing::TestParamInfo<TiltCase>& i) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so a tilt such as -30 cannot be appended as it is.
                             return "Tilt" + testsupport::number(i.param.degrees);
                         });

// Each step takes 1 off the stun and then divides it by 1.1: 100 becomes 90, then 80.9, and so on.
// The part has to hold its 40 degrees for as long as the value is at least 1.
TEST_F(BodyParts, AStunnedPartDoesNotBalanceUntilTheStunHasWornOff) {
    RigidBody& rb = freeBody(names::Blue.torso, {0, 0});
    rb.transform().setAngle(40);
    auto& e = rb.object().addComponent<Equilibre>();
    e.stun = 100;
    commit();
    rt.step();
    EXPECT_NEAR(e.stun, 99 / 1.1f, 1e-3f);
    float expected = 99 / 1.1f;
    while (e.stun >= 1) {
        EXPECT_NEAR(Quat::wrapDegrees(rb.rotation()), 40, 1e-3f) << "still stunned at " << e.stun;
        rt.step();
        expected = (expected - 1) / 1.1f;
        EXPECT_NEAR(e.stun, expected, 1e-3f);
    }
    // The step that brought the stun below 1 must not have turned the part, because this one is
    // expected to start from the full 40 degrees: 5000 * sin(20) * 0.02 is about 34.2, which
    // leaves about 5.8.
    rt.step();
    EXPECT_NEAR(Quat::wrapDegrees(rb.rotation()), 40 - 5000 * std::sin(20 * kDeg2Rad) * 0.02f, 0.05f)
        << "balancing again with the turn rate of its tilt";
}

// ---------------------------------------------------------------- legs

// A torso held in place with two legs, each a thigh on a hip hinge and a lower leg on a knee
// hinge, and a body driver whose direction the tests set. No gravity: the legs swing freely.
// A leg turned about its centre while hinged at its end swings at a fraction of revSpeed, so
// the rate here is high.
class Legs : public fightertest::BodyFixture {
protected:
    // The three arrays share their index: hip[i] and knee[i] are the hinges of the limb that
    // leg[i] drives.
    Jambe* leg[2] = {};
    HingeJoint* hip[2] = {};
    HingeJoint* knee[2] = {};
    game::PlayerDirection* driver = nullptr;

    void SetUp() override {
        // The two thighs are built on one spot and the two shins on another. If parts of this
        // layer could collide, they would push each other apart and spoil the swing angles that
        // the tests read.
        scene().physics().setLayersCollide(layers::BlueParts, layers::BlueParts, false);
        SceneObject* torso = object(names::Blue.torso2, {0, 2});
        torso->setLayer(layers::BlueParts);
        auto& torsoBody = torso->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        SceneObject* arm = object(names::Blue.armTip, {1, 3});
        driver = &arm->addComponent<game::PlayerDirection>();
        // Disabled so that the direction a test writes stays as it is while the steps run.
        driver->setEnabled(false);
        SceneObject* thighs[2];
        SceneObject* shins[2];
        for (int i = 0; i < 2; ++i) {
            RigidBody& thigh = limb(i ? "jambe 2" : "jambe", {0, 1.5f});
            RigidBody& shin = limb(i ? "pied 2" : "pied", {0, 0.5f});
            thigh.object().setLayer(layers::BlueParts);
            shin.object().setLayer(layers::BlueParts);
            hip[i] = &thigh.object().addComponent<HingeJoint>();
            hip[i]->setConnectedBody(&torsoBody);
            // Puts the hinge at the upper end of the limb: the thigh at height 1.5 turns about 2,
            // the torso's centre, and the shin at 0.5 turns about 1, which is the lower end of the
            // thigh.
            hip[i]->setAnchor({0, 0.5f});
            hip[i]->setUseLimits(true);
            // The stops must lie beyond 45 degrees, where a walking leg turns back; with narrower
            // ones it could never get far enough to reverse.
            hip[i]->setLimits({-60, 60});
            knee[i] = &shin.object().addComponent<HingeJoint>();
            knee[i]->setConnectedBody(&thigh);
            knee[i]->setAnchor({0, 0.5f});
            // No range is given here: the knee's limits are what the leg rules set, and the knee
            // cases put in a starting pair of their own.
            knee[i]->setUseLimits(true);
            thighs[i] = &thigh.object();
            shins[i] = &shin.object();
        }
        // A second pass, because each leg refers to the other thigh and both exist only once the
        // first loop is done.
        for (int i = 0; i < 2; ++i) {
            leg[i] = &thighs[i]->addComponent<Jambe>();
            leg[i]->jambe2 = thighs[1 - i];
            leg[i]->pied = shins[i];
            leg[i]->DirectionBras = arm;
            leg[i]->revSpeed = 1500;
            // The legs start in opposite phases, 1 and 2, which is the state the swing keeps
            // coming back to.
            leg[i]->state = i + 1;
        }
        commit();
    }
    RigidBody& limb(const char* name, Vec2 at) {
        SceneObject* o = object(name, at);
        RigidBody::Def def;
        def.gravityScale = 0;
        auto& rb = o->addComponent<RigidBody>(def);
        o->addComponent<CapsuleCollider>(Vec2{0.3f, 1.3f});
        return rb;
    }
    // The leg rules read a hinge from the part it hangs on: the engine's angle, negated.
    float legAngle(int i) const { return -hip[i]->jointAngle(); }
    // Negating a range also swaps its ends: the engine's {-13, 7} reads as {-7, 13} here. Without
    // the swap the minimum would be larger than the maximum.
    JointLimits kneeLimits(int i) const {
        JointLimits l = knee[i]->limits();
        return {-l.max, -l.min};
    }
};

struct KneeCase {
    const char* name;
    // The sideways parts of the driver's direction and of the leg's WeaponMoove. Either one can
    // decide which way the knee bends.
    float dx, wx;
    int state;
    JointLimits expected;   // in the leg rules' sign
};

class Knees : public Legs, public ::testing::WithParamInterface<KneeCase> {};

TEST_P(Knees, BendTowardsTheTravelOrByTheSwingPhaseWhenStill) {
    const KneeCase& c = GetParam();
    // A lopsided pair that none of the bending rules produces, so limits left alone can be told
    // from limits that were set again. In the leg rules' sign it is {-7, 13}, the pair the barely
    // steered case expects.
    knee[0]->setLimits({-13, 7});
    leg[0]->state = c.state;
    // 3 - state gives the opposite phase (1 for 2, 2 for 1). With both legs in one phase, the rule
    // that separates them could change the phase this case depends on.
    leg[1]->state = 3 - c.state;
    driver->direction = {c.dx, 0};
    leg[0]->WeaponMoove = {c.wx, 0};
    rt.step();
    EXPECT_FLOAT_EQ(kneeLimits(0).min, c.expected.min);
    EXPECT_FLOAT_EQ(kneeLimits(0).max, c.expected.max);
}

// Travel opens the knee by 90 degrees and standing still by 40, so the width tells which rule was
// applied. The weapon case runs in phase 2 to show that a push counts although the direction is
// zero. A steer of 0.05 is too weak to count as travel, yet it is not still either, so neither
// rule touches the limits.
INSTANTIATE_TEST_SUITE_P(
    Table, Knees,
    ::testing::Values(KneeCase{"SteeredRight", 0.5f, 0, 1, {0, 90}}, KneeCase{"SteeredLeft", -0.5f, 0, 2, {-90, 0}},
                      KneeCase{"WeaponPushesRight", 0, 0.3f, 2, {0, 90}},
                      KneeCase{"StillInPhaseOne", 0, 0, 1, {-40, 0}}, KneeCase{"StillInPhaseTwo", 0, 0, 2, {0, 40}},
                      KneeCase{"BarelySteeredKeepsThem", 0.05f, 0, 1, {-7, 13}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Legs, TwoLegsInTheSamePhaseEndUpInOppositePhases) {
    leg[0]->state = 2;
    leg[1]->state = 2;
    // Three steps are allowed for the legs to separate. Which of them gives way is left open.
    for (int i = 0; i < 3; ++i) rt.step();
    EXPECT_NE(leg[0]->state, leg[1]->state);
}

TEST_F(Legs, SteeredSidewaysTheLegsSwingInAlternationAndTurnBackPastFortyFive) {
    driver->direction = {1, 0};
    int reversals = 0, samePhase = 0, longestSamePhase = 0;
    for (int i = 0; i < 100; ++i) {
        // Phases and angles are taken before the step, since a reversal has to be judged by the
        // angle that led to it and not by where the leg is afterwards.
        int before[2] = {leg[0]->state, leg[1]->state};
        float angle[2] = {legAngle(0), legAngle(1)};
        rt.step();
        for (int k = 0; k < 2; ++k) {
            if (leg[k]->state == before[k] || before[0] == before[1]) continue;
            // A turn by the swing rule (not by settling a shared phase): phase 2 swings towards
            // negative angles and turns back below -45, phase 1 the other way.
            ++reversals;
            if (before[k] == 2) EXPECT_LT(angle[k], -45) << "step " << i;
            else EXPECT_GT(angle[k], 45) << "step " << i;
        }
        // Counts consecutive steps with both legs in one phase and falls back to 0 as soon as they
        // differ, so the maximum is the longest single wait and not a total.
        samePhase = leg[0]->state == leg[1]->state ? samePhase + 1 : 0;
        longestSamePhase = std::max(longestSamePhase, samePhase);
    }
    EXPECT_GE(reversals, 6);
    EXPECT_LE(longestSamePhase, 4) << "a leg that turns first waits at most a few steps for the other";
}

// Each leg goes past 45 degrees, where a walking leg would reverse, and comes to rest near its 60
// degree stop: phase 1 on the positive side, phase 2 on the negative. The unchanged phases show
// that the reversal needs real sideways steering.
TEST_F(Legs, StandingStillTheLegsPressIntoTheirLimitsWithoutTurningBack) {
    driver->direction = {0.3f, 0};   // not enough sideways to walk
    for (int i = 0; i < 60; ++i) rt.step();
    EXPECT_EQ(leg[0]->state, 1);
    EXPECT_EQ(leg[1]->state, 2);
    EXPECT_GT(legAngle(0), 55);
    EXPECT_LT(legAngle(1), -55);
}

// ---------------------------------------------------------------- feet

class Feet : public fightertest::BodyFixture {
protected:
    RigidBody* foot = nullptr;
    RigidBody* lifted = nullptr;
    Pied* pied = nullptr;
    game::PlayerDirection* driver = nullptr;

    void build(const char* groundTag) {
        ground(groundTag);
        SceneObject* f = object("pied", {0, 0.3f});
        foot = &f->addComponent<RigidBody>();
        f->addComponent<CircleCollider>(0.25f);
        lifted = &freeBody(names::Blue.torso2, {0, 5});
        driver = &object(names::Blue.armTip, {3, 3})->addComponent<game::PlayerDirection>();
        driver->setEnabled(false);
        pied = &f->addComponent<Pied>();
        pied->rg = lifted;
        pied->puissanceJump = 2;
        // The height starts at 0 so that the value read after a contact can only come from the
        // surface touched. The sideways 0.5 is expected to survive the contact and to carry the
        // body along.
        pied->jump = {0.5f, 0};
        pied->DirectionJoueur = driver;
        commit();
    }
    void untilGrounded() {
        // Gives the foot up to 100 steps to come down, so a contact that is never noticed ends in
        // a failure and not in an endless loop.
        for (int i = 0; i < 100 && !pied->haut; ++i) rt.step();
        ASSERT_TRUE(pied->haut);
    }
};

TEST_F(Feet, AGroundContactLiftsTheBodyForOneHundredStepsAndMarksItGrounded) {
    build(tags::Ground);
    untilGrounded();
    EXPECT_FLOAT_EQ(pied->jump.y, 7.5f);
    EXPECT_EQ(driver->ColTime, 100);
    Vec2 start = lifted->position();
    int lifts = 0;
    while (pied->haut && lifts < 200) {
        rt.step();
        ++lifts;
    }
    // Counted from the step after the contact was seen, and the step that clears haut still moves
    // the body. That makes 101 moves of 7.5 * 0.02 = 0.15, or 15.15 upwards, and 1.01 sideways.
    EXPECT_EQ(lifts, 101);
    EXPECT_NEAR(lifted->position().y - start.y, 101 * 7.5f * 0.02f, 1e-2f);
    EXPECT_NEAR(lifted->position().x - start.x, 101 * 0.5f * 0.02f, 1e-2f);
    Vec2 after = lifted->position();
    rt.step();
    EXPECT_EQ(lifted->position(), after) << "the lift is over while the foot stays down";
}

TEST_F(Feet, ABounceSurfaceLiftsAtTwentyFive) {
    build(tags::Bounce);
    untilGrounded();
    EXPECT_FLOAT_EQ(pied->jump.y, 25);
    EXPECT_EQ(driver->ColTime, 100);
}

TEST_F(Feet, LeavingTheGroundStopsTheLiftAndRestartsTheGroundedTimer) {
    build(tags::Ground);
    untilGrounded();
    // Any value other than 100 would do: it makes the 100 read below proof that leaving the ground
    // set the timer, and not a leftover from the landing.
    driver->ColTime = 3;
    foot->transform().setPosition({0, 6, 0});
    rt.step();
    rt.step();
    EXPECT_FALSE(pied->haut);
    EXPECT_EQ(driver->ColTime, 100);
}

TEST_F(Feet, OtherSurfacesGiveNoLift) {
    build(tags::Wall);
    for (int i = 0; i < 60; ++i) rt.step();
    EXPECT_FALSE(pied->haut);
    EXPECT_EQ(driver->ColTime, 0);
}

// ---------------------------------------------------------------- shield

class Shield : public fightertest::BodyFixture {
protected:
    SceneObject* shield = nullptr;
    game::DefendAbility* ability = nullptr;
    SceneObject* weapon = nullptr;

    void SetUp() override {
        shield = object("Bouclier", {0, 0});
        shield->transform().setLocalScale({1.5f, 1.5f, 1.5f});
        ability = &shield->addComponent<game::DefendAbility>();
        // About 4.286, which the growth in quarters from 1.5 never meets exactly, so the last step
        // ends above it. The mark for counting as full is this divided by 1.2, about 3.571.
        ability->sizeMax = 6 / 1.4f;
        ability->growFactor = 0.25f;
        // Starts hidden, so that showing it is part of each test: being switched on is what sets
        // the shield back to its base size.
        shield->setActive(false);
        weapon = object("Lame", {3, 0});
        weapon->setTag(tags::Weapon);
        commit();
    }
    // Calls the handler directly with a collision that holds just the other object, so a hit needs
    // no colliders and no step, and its effect can be read at once.
    void hit(SceneObject* by) {
        Collision c;
        c.gameObject = by;
        ability->onCollisionEnter(c);
    }
    float scale() const { return shield->transform().localScale().x; }
};

TEST_F(Shield, GrowsFromItsBaseSizeToItsMaximumAndCountsAsFullNearIt) {
    shield->setActive(true);
    EXPECT_FLOAT_EQ(ability->size, 1.5f);
    int steps = 0;
    while (ability->size < ability->sizeMax && steps < 100) {
        rt.step();
        ++steps;
        EXPECT_FLOAT_EQ(scale(), ability->size);
        EXPECT_EQ(ability->reachMaxSize, ability->size > ability->sizeMax / 1.2f);
    }
    // Eleven steps give 1.5 + 11 * 0.25 = 4.25, still below 4.286, so a twelfth is taken and ends
    // at 4.5. The shield counts as full from the ninth step on, at 3.75; the 3.5 of the eighth is
    // not enough.
    EXPECT_EQ(steps, 12);
    EXPECT_FLOAT_EQ(ability->size, 4.5f);
    rt.step();
    EXPECT_FLOAT_EQ(ability->size, 4.5f);
}

TEST_F(Shield, AWeaponHitAtFullSizeShrinksItAndStopsItsGrowth) {
    shield->setActive(true);
    rt.step();
    hit(weapon);
    EXPECT_FALSE(ability->attackedShield) << "too small yet to be hit";
    // The first step left the size at 1.75, so eleven of these twelve bring it to 4.5 and the last
    // changes nothing.
    for (int i = 0; i < 12; ++i) rt.step();
    hit(object("Sol", {0, -3}));
    EXPECT_FALSE(ability->attackedShield) << "only weapons";
    hit(weapon);
    EXPECT_TRUE(ability->attackedShield);
    // A hit takes 1 off: 4.5 becomes 3.5. Growth would resume from there, as 3.5 is below the
    // maximum, if attackedShield did not hold it back.
    EXPECT_FLOAT_EQ(ability->size, 3.5f);
    EXPECT_FLOAT_EQ(scale(), 3.5f);
    rt.step();
    EXPECT_FLOAT_EQ(ability->size, 3.5f);

    // The scale is still 3.5 when the shield is hidden, so the 1.5 expected next must come from
    // the remembered base size and not from the current scale.
    shield->setActive(false);
    shield->setActive(true);
    EXPECT_FLOAT_EQ(ability->size, 1.5f) << "raised again: whole and growing";
    EXPECT_FALSE(ability->attackedShield);
    EXPECT_FALSE(ability->reachMaxSize);
}

TEST_F(BodyParts, TheTimerSwitchesItsObjectOffAndStartsAgainWhenShown) {
    SceneObject* o = object("Bouclier", {0, 0});
    auto& timer = o->addComponent<game::DestroyerManager>();
    // Counted in steps: the object is still on after four and goes off in the fifth. The count
    // returns to 0 at that moment, so a second showing gets its full five steps again.
    timer.timeToDesactive = 5;
    commit();
    for (int i = 0; i < 4; ++i) rt.step();
    EXPECT_TRUE(o->activeSelf());
    rt.step();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(timer.time, 0);
    o->setActive(true);
    for (int i = 0; i < 4; ++i) rt.step();
    EXPECT_TRUE(o->activeSelf());
    rt.step();
    EXPECT_FALSE(o->activeSelf());
}

} // namespace
