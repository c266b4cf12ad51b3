// The sword: the gauge refill timer, no dash in the first 100 steps, the dash along the last
// aim at speed2 * 0.5, the locked direction, the end of the dash by the gauge or by RecupHit,
// the gauge line and jet, the legs' coupling and the AI's power vector.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/SceneNames.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/weapons/Sword.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::Sword;

namespace {

// Runs a real sword on a bare scene: build wires it up, hold and release write the left stick's
// fields directly, and each test advances fixed steps of 0.02 s before reading the sword's public
// fields. The gauge counts downwards, from 0 when empty to Sword::kGaugeFull when full. Tests that
// need a dash first pass the 100th step, then write a full gauge by hand instead of waiting for
// ten ticks.
class SwordTest : public testsupport::GameTest {
protected:
    static constexpr float kSpeed2 = 40;
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::PlayerDirection* redDriver = nullptr;
    game::Jambe* legs[2] = {};
    Sword* sword = nullptr;
    RigidBody* blade = nullptr;
    LineRenderer* gauge = nullptr;
    SceneObject* gaz = nullptr;
    // Differs from the black of a dash, so a test can tell when the line gets its own colour back.
    const Color base{0.9f, 0.9f, 1.0f, 1};

    void SetUp() override {
        gm = &makeGameManager();
        // With two players the blue sword reads the left stick whatever the hand setting, so hold
        // and release need to drive only that one.
        gm->OnePlayer = false;
        left = &scene().createObject(names::LeftJoystick)->addComponent<game::LeftJoystick>();
        scene().createObject(names::RightJoystick)->addComponent<game::RightJoystick>();
        redDriver = &scene().createObject(names::Red.armTip)->addComponent<game::PlayerDirection>();
        redDriver->setEnabled(false);   // its fields are set by hand here
        scene().commit();
    }
    // The fields are filled before the first step, in which the sword starts. The red variant is
    // the one that can follow redDriver.
    void build(bool red = false) {
        SceneObject* o = scene().createObject(red ? "Sword2" : "Sword1");
        blade = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.5f, 0.0f});
        o->addComponent<BoxCollider>(Vec2{0.2f, 2.5f});
        SceneObject* line = scene().createObject("Sword Charge", o);
        gauge = &line->addComponent<LineRenderer>();
        gauge->points = {{0, 0, 0}, {0, 0, 0}};
        gauge->startColor = base;
        gaz = scene().createObject("Gaz", o);
        // Starts switched off, so finding it on later shows that the dash lit it.
        gaz->setActive(false);
        SceneObject* l1 = scene().createObject("Jambe 1");
        SceneObject* l2 = scene().createObject("Jambe 2");
        legs[0] = &l1->addComponent<game::Jambe>();
        legs[1] = &l2->addComponent<game::Jambe>();
        sword = &o->addComponent<Sword>();
        sword->PlayerOneOrTwo = red;
        sword->leftJoystick = left;
        sword->rbSword = blade;
        sword->speed2 = kSpeed2;
        sword->Gaz = gaz;
        sword->SwordCharge = gauge;
        sword->Jambe1 = l1;
        sword->Jambe2 = l2;
        scene().commit();
    }
    // Both fields matter: a centred stick that is still touched is not a release.
    void hold(Vec2 v) {
        left->inputVector = {v.x, v.y, 0};
        left->IsTouching = true;
    }
    void release() {
        left->inputVector = {};
        left->IsTouching = false;
    }
    // Pushes right at full reach and lets go: the dash starts in the release step.
    void dashRight() {
        // The held steps let the sword take the aim and arm; without them the release would have
        // nothing to fire.
        hold({0.25f, 0});
        steps(2);
        release();
        steps(1);
    }
};

} // namespace

TEST_F(SwordTest, GaugeFillsOneTickEveryFourTenthsAfterSevenTenthsAndStaysFull) {
    build();   // starts in the first step, at 0.02 s
    steps(34);
    EXPECT_FLOAT_EQ(sword->Propulsion, 0);
    steps(4);    // past 0.72 s: the first tick
    EXPECT_FLOAT_EQ(sword->Propulsion, -0.35f);
    EXPECT_FLOAT_EQ(gauge->getPosition(1).y, -0.35f) << "the gauge line shows the gauge";
    steps(20);   // one period later
    EXPECT_FLOAT_EQ(sword->Propulsion, -0.70f);
    // Nine ticks give only -3.15; the tenth, at 4.32 s, gives -3.5, past the full mark. Hence a
    // comparison that allows the overshoot before the value is held.
    steps(8 * 20);
    EXPECT_LE(sword->Propulsion, Sword::kGaugeFull) << "full on the tenth tick";
    steps(40);
    EXPECT_FLOAT_EQ(sword->Propulsion, Sword::kGaugeFull) << "a full gauge is held at -3.4";
}

TEST_F(SwordTest, NoDashInTheFirstHundredStepsEvenWithAFullGauge) {
    build();
    sword->Propulsion = Sword::kGaugeFull;
    dashRight();
    steps(40);
    release();
    steps(1);
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(gaz->activeSelf());

    // The first part used 44 steps, so these 70 bring the sword to 114, past the limit.
    steps(70);
    sword->Propulsion = Sword::kGaugeFull;
    dashRight();
    EXPECT_EQ(sword->RecupHit, Sword::kDashSteps);
    EXPECT_TRUE(gaz->activeSelf()) << "the jet shows during the dash";
    EXPECT_EQ(gauge->startColor, Color::black()) << "the gauge line turns black";
}

TEST_F(SwordTest, ReleaseWithAGaugeNotFullIsLost) {
    build();
    steps(110);
    // Short of -3.4, and no refill tick falls within the three steps of dashRight: after step 110
    // the next one is due at 2.32 s, in step 116.
    sword->Propulsion = -3.0f;
    dashRight();
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(sword->directionChosen);
    // Filling the gauge after the release shows that the release was dropped, not kept waiting for
    // a full gauge.
    sword->Propulsion = Sword::kGaugeFull;
    steps(3);
    EXPECT_EQ(sword->RecupHit, 0) << "a lost release does not fire later";
}

TEST_F(SwordTest, DashDrivesTheBladeAlongTheLastAimAtHalfSpeed2) {
    build();
    steps(110);
    sword->Propulsion = Sword::kGaugeFull;
    dashRight();
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.5f) << "a stick at full reach gives a power vector of 0.5";
    // Measured from after the release step, so the next step is wholly a dash step: 40 * 0.5 *
    // 0.02 = 0.4 units.
    Vec2 before = blade->position();
    steps(1);
    Vec2 moved = blade->position() - before;
    EXPECT_NEAR(moved.x, kSpeed2 * 0.5f * 0.02f, 1e-4f);
    EXPECT_NEAR(moved.y, 0, 1e-4f);
    EXPECT_NEAR(blade->stepVelocity().x, kSpeed2 * 0.5f, 1e-3f) << "the hit strength sees the dash speed";
}

TEST_F(SwordTest, TheDashDirectionIsLockedUntilRecupHitIsTwentyNine) {
    build();
    steps(110);
    sword->Propulsion = Sword::kGaugeFull;
    dashRight();
    // A push at right angles to the dash, so any leak of the stick into the aim would show in y.
    hold({0, 0.25f});
    steps(20);
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.5f);
    EXPECT_FLOAT_EQ(sword->Powerhit.y, 0);
    EXPECT_FLOAT_EQ(sword->direction.x, 1) << "the stick is ignored while RecupHit > 29";
    EXPECT_FALSE(sword->JoystickOnZero) << "and not even read";
    while (sword->RecupHit > Sword::kDashLockedAbove) steps(1);
    // One more step, since RecupHit may have dropped to 29 only after that step had settled its
    // aim.
    steps(1);
    EXPECT_FLOAT_EQ(sword->direction.y, 1) << "input returns once RecupHit is 29 or less";
    EXPECT_TRUE(sword->JoystickOnZero);
}

TEST_F(SwordTest, TheGaugePassingZeroEndsTheDashAndTheRefillFollowsTheRecovery) {
    build();
    steps(110);
    sword->Propulsion = Sword::kGaugeFull;
    dashRight();
    int dashSteps = 0;
    // Over 20 steps the dash uses 1.4 and one tick gives back 0.35, so a gauge of 3.4 lasts about
    // 65 steps. The cap of 200 keeps a dash that never empties from hanging the test.
    while (!sword->zeroAtteintGaz && dashSteps < 200) {
        steps(1);
        ++dashSteps;
    }
    ASSERT_TRUE(sword->zeroAtteintGaz);
    EXPECT_LT(dashSteps, Sword::kDashSteps) << "0.07 per step outruns 0.35 per tick";
    EXPECT_GT(sword->RecupHit, 0) << "the recovery goes on after the gauge emptied";
    EXPECT_FLOAT_EQ(sword->Propulsion, 0);
    EXPECT_FALSE(gaz->activeSelf());
    EXPECT_EQ(gauge->startColor, Color::black());

    // Held throughout the refill, so a zero Powerhit comes from the refill and not from an idle
    // stick.
    hold({-0.25f, 0});
    int steered = 0;
    // Ten ticks of 20 steps make about 200 steps on top of the recovery left, well below the cap.
    while (sword->zeroAtteintGaz && steered < 1000) {
        steps(1);
        ++steered;
        // The push is required to be zero only while the gauge is still above kLegPushBack; nearer
        // to full this loop asks nothing of it.
        if (sword->Propulsion > Sword::kLegPushBack) {
            ASSERT_TRUE(sword->Powerhit.isZero()) << "no weapon push on the legs while refilling";
            ASSERT_TRUE(legs[0]->WeaponMoove.isZero());
        }
    }
    ASSERT_FALSE(sword->zeroAtteintGaz);
    EXPECT_LE(sword->Propulsion, Sword::kGaugeFull) << "the refill ends with a full gauge";
    EXPECT_EQ(gauge->startColor, base) << "and the line in its own colour";
    steps(1);
    EXPECT_FLOAT_EQ(sword->Powerhit.x, -0.5f);
    EXPECT_FLOAT_EQ(legs[1]->WeaponMoove.x, -0.5f) << "the legs swing with the aim again";
}

TEST_F(SwordTest, ADashThatRunsOutOfRecupHitLeavesTheGaugeWhereItStopped) {
    build();
    steps(110);
    sword->Propulsion = Sword::kGaugeFull;
    dashRight();
    // Extra refill ticks keep the gauge from emptying before RecupHit runs out; the stick
    // stays held so that the end of the lock is not a second release.
    hold({0.25f, 0});
    while (sword->RecupHit > 0) {
        // Each call lowers the gauge by 0.35 while the dash raises it by 0.07 per step, so it
        // cannot reach zero first.
        sword->recupstate();
        steps(1);
    }
    EXPECT_FALSE(sword->zeroAtteintGaz);
    float stopped = sword->Propulsion;
    EXPECT_LT(stopped, 0);
    Vec2 before = blade->position();
    steps(1);
    EXPECT_NEAR((blade->position() - before).x, 0, 1e-3f) << "the blade is no longer driven";
    EXPECT_FLOAT_EQ(sword->Propulsion, stopped) << "the gauge stays where it stopped";
    steps(2);
    // The stick has been held right all along, and zeroAtteintGaz was never set, so no refill
    // holds the aim back as it does after an emptied gauge.
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.5f) << "not refilling: the aim reaches the legs at once";
}

TEST_F(SwordTest, AnAiSwordAimsLikeAStickAtFullReach) {
    gm->OnePlayer = true;
    redDriver->AI = true;
    // A unit vector, so the power vector must be half of it: 0.6 * 0.5 = 0.3 in x. The driver is
    // disabled and leaves the value alone.
    redDriver->direction = {0.6f, 0.8f};
    build(true);
    steps(2);
    EXPECT_NEAR(sword->Powerhit.magnitude(), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.3f);
    EXPECT_FALSE(sword->JoystickOnZero);
}
