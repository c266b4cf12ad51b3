// The sword: the gauge refill timer, no dash in the first 100 steps, the dash along the last
// aim at speed2 * 0.5, the locked direction, the end of the dash by the gauge or by RecupHit,
// the gauge line and jet, the legs' coupling and the AI's power vector.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/SceneNames.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/weapons/melee/Sword.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::Sword;

namespace {

// The sword's numbers as the design gives them (not the code's constants, so a wrong constant
// fails here).
namespace design {
constexpr float kGaugeFull = -3.4f;     // full at -3.4 or lower
constexpr float kRefillTick = 0.35f;    // per refill tick
constexpr float kDashRise = 0.07f;      // per dash step
constexpr float kLegsSwingFrom = -3.1f; // a refilling gauge gives the legs no push above this
constexpr int kDashSteps = 100;         // RecupHit at a release
constexpr int kLockedAbove = 29;        // the stick is ignored while RecupHit is above this
constexpr int kArmedAfter = 100;        // a power hit needs more than this many steps
} // namespace design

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
    const Color base{0.9f, 0.9f, 1.0f, 1};

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;
        left = &scene().createObject(names::LeftJoystick)->addComponent<game::LeftJoystick>();
        scene().createObject(names::RightJoystick)->addComponent<game::RightJoystick>();
        redDriver = &scene().createObject(names::Red.armTip)->addComponent<game::PlayerDirection>();
        redDriver->setEnabled(false);   // its fields are set by hand here
        scene().commit();
    }
    void build(bool red = false) {
        SceneObject* o = scene().createObject(red ? "Sword2" : "Sword1");
        blade = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.5f, 0.0f});
        o->addComponent<BoxCollider>(Vec2{0.2f, 2.5f});
        SceneObject* line = scene().createObject("Sword Charge", o);
        gauge = &line->addComponent<LineRenderer>();
        gauge->points = {{0, 0, 0}, {0, 0, 0}};
        gauge->startColor = base;
        gaz = scene().createObject("Gaz", o);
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
    EXPECT_FLOAT_EQ(sword->Propulsion, -design::kRefillTick);
    EXPECT_FLOAT_EQ(gauge->getPosition(1).y, -design::kRefillTick) << "the gauge line shows the gauge";
    steps(20);   // one period later
    EXPECT_FLOAT_EQ(sword->Propulsion, -2 * design::kRefillTick);
    steps(8 * 20);
    EXPECT_LE(sword->Propulsion, design::kGaugeFull) << "full on the tenth tick";
    steps(40);
    EXPECT_FLOAT_EQ(sword->Propulsion, design::kGaugeFull) << "a full gauge is held at -3.4";
}

TEST_F(SwordTest, NoDashInTheFirstHundredStepsEvenWithAFullGauge) {
    build();
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    steps(40);
    release();
    steps(1);
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(gaz->activeSelf());

    steps(70);
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    EXPECT_EQ(sword->RecupHit, design::kDashSteps);
    EXPECT_TRUE(gaz->activeSelf()) << "the jet shows during the dash";
    EXPECT_EQ(gauge->startColor, Color::black()) << "the gauge line turns black";
}

// A push arms the dash only in a step more than 100 steps into the fight: held through the step
// in which timeFirsAtt is 100 and released, nothing; held one step longer, the release dashes.
struct ArmCase {
    const char* name;
    int lastPushedAt;   // timeFirsAtt of the last step in which the stick is pushed
    bool dashes;
};

class SwordArming : public SwordTest, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(SwordArming, OnlyAPushMoreThanAHundredStepsInArmsTheDash) {
    build();
    sword->Propulsion = design::kGaugeFull;   // the refill holds a full gauge where it is
    hold({0.25f, 0});
    steps(GetParam().lastPushedAt + 1);
    EXPECT_EQ(sword->timeFirsAtt, GetParam().lastPushedAt + 1);
    EXPECT_EQ(sword->PowerhitReady, GetParam().dashes);
    release();
    steps(1);
    EXPECT_EQ(sword->RecupHit, GetParam().dashes ? design::kDashSteps : 0);
    EXPECT_EQ(gaz->activeSelf(), GetParam().dashes);
}

INSTANTIATE_TEST_SUITE_P(Boundary, SwordArming,
                         ::testing::Values(ArmCase{"PushedUntilStep100", design::kArmedAfter, false},
                                           ArmCase{"PushedUntilStep101", design::kArmedAfter + 1, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(SwordTest, ReleaseWithAGaugeNotFullIsLost) {
    build();
    steps(110);
    sword->Propulsion = -3.0f;
    dashRight();
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(sword->directionChosen);
    sword->Propulsion = design::kGaugeFull;
    steps(3);
    EXPECT_EQ(sword->RecupHit, 0) << "a lost release does not fire later";
}

TEST_F(SwordTest, DashDrivesTheBladeAlongTheLastAimAtHalfSpeed2) {
    build();
    steps(110);
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.5f) << "a stick at full reach gives a power vector of 0.5";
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
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    hold({0, 0.25f});
    steps(20);
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.5f);
    EXPECT_FLOAT_EQ(sword->Powerhit.y, 0);
    EXPECT_FLOAT_EQ(sword->direction.x, 1) << "the stick is ignored while RecupHit > 29";
    EXPECT_FALSE(sword->JoystickOnZero) << "and not even read";
    steps(51);   // 71 steps after the release, the last one begun with RecupHit 30
    EXPECT_EQ(sword->RecupHit, design::kDashSteps - 71);
    EXPECT_FALSE(sword->JoystickOnZero) << "still locked";
    steps(1);
    EXPECT_FLOAT_EQ(sword->direction.y, 1) << "input returns once RecupHit is 29 or less";
    EXPECT_TRUE(sword->JoystickOnZero);
}

TEST_F(SwordTest, ADashDrivesTheBladeForAHundredStepsAtHalfSpeed2) {
    build();
    steps(110);
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    EXPECT_EQ(sword->RecupHit, design::kDashSteps);
    // Held, so that the end of the lock is no second release; an extra refill tick every step
    // keeps the gauge from passing 0 first.
    hold({0.25f, 0});
    const float perStep = kSpeed2 * 0.5f * 0.02f;
    int driven = 0;
    float distance = 0;
    for (int i = 0; i < 2 * design::kDashSteps; ++i) {
        sword->recupstate();
        float before = blade->position().x;
        steps(1);
        float dx = blade->position().x - before;
        if (dx > perStep / 2) {
            ++driven;
            distance += dx;
        }
    }
    EXPECT_EQ(driven, design::kDashSteps);
    EXPECT_NEAR(distance, design::kDashSteps * perStep, 1e-3f) << "speed2 * 0.5 for a stick at full reach";
}

TEST_F(SwordTest, TheGaugePassingZeroEndsTheDashAndTheRefillFollowsTheRecovery) {
    build();
    steps(110);
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    int dashSteps = 0;
    while (!sword->zeroAtteintGaz && dashSteps < 200) {
        steps(1);
        ++dashSteps;
    }
    ASSERT_TRUE(sword->zeroAtteintGaz);
    EXPECT_LT(dashSteps, design::kDashSteps) << "0.07 per step outruns 0.35 per tick";
    EXPECT_GT(dashSteps, int(-design::kGaugeFull / design::kDashRise)) << "3.4 at 0.07 a step, and the ticks on top";
    EXPECT_GT(sword->RecupHit, 0) << "the recovery goes on after the gauge emptied";
    EXPECT_FLOAT_EQ(sword->Propulsion, 0);
    EXPECT_FALSE(gaz->activeSelf());
    EXPECT_EQ(gauge->startColor, Color::black());

    hold({-0.25f, 0});
    int steered = 0;
    while (sword->zeroAtteintGaz && steered < 1000) {
        steps(1);
        ++steered;
        if (sword->Propulsion > design::kLegsSwingFrom) {
            ASSERT_TRUE(sword->Powerhit.isZero()) << "no weapon push on the legs while refilling";
            ASSERT_TRUE(legs[0]->WeaponMoove.isZero());
        }
    }
    ASSERT_FALSE(sword->zeroAtteintGaz);
    EXPECT_LE(sword->Propulsion, design::kGaugeFull) << "the refill ends with a full gauge";
    EXPECT_EQ(gauge->startColor, base) << "and the line in its own colour";
    steps(1);
    EXPECT_FLOAT_EQ(sword->Powerhit.x, -0.5f);
    EXPECT_FLOAT_EQ(legs[1]->WeaponMoove.x, -0.5f) << "the legs swing with the aim again";
}

TEST_F(SwordTest, ADashThatRunsOutOfRecupHitLeavesTheGaugeWhereItStopped) {
    build();
    steps(110);
    sword->Propulsion = design::kGaugeFull;
    dashRight();
    // Extra refill ticks keep the gauge from emptying before RecupHit runs out; the stick
    // stays held so that the end of the lock is not a second release.
    hold({0.25f, 0});
    while (sword->RecupHit > 0) {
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
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.5f) << "not refilling: the aim reaches the legs at once";
}

TEST_F(SwordTest, AnAiSwordAimsLikeAStickAtFullReach) {
    gm->OnePlayer = true;
    redDriver->AI = true;
    redDriver->direction = {0.6f, 0.8f};
    build(true);
    steps(2);
    EXPECT_NEAR(sword->Powerhit.magnitude(), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 0.3f);
    EXPECT_FALSE(sword->JoystickOnZero);
}
