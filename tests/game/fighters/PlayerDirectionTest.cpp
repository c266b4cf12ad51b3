// The body driver: which stick it reads, full-speed steering, the grounded rule, the charged
// power jump and power block with the shield's recharge, the arm stun, the pause flag, and
// the AI side of the driver (who is AI, the weights, the chase and the decision timer).
#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixture.h"
#include "game/SceneNames.h"
#include "game/fighters/StickInput.h"
#include "game/match/GameBeginManager.h"
#include "game/match/GameManager.h"

namespace names = game::names;

using namespace eng;
using game::PlayerDirection;

namespace {

// ---------------------------------------------------------------- the input-source rule

struct SourceCase {
    const char* name;
    // red is the side being asked about; redAi says whether the red driver is flagged as AI. The
    // table fills these by position, so their order matters.
    bool onePlayer, leftUser, red, redAi;
    enum Source { Left, Right, Ai } source;
};

// Needs no scene: readStick() gets the configuration, both sticks and the red driver as arguments,
// so each case builds its own.
class StickRule : public ::testing::TestWithParam<SourceCase> {};

TEST_P(StickRule, PicksTheSourceOfTheTable) {
    const SourceCase& c = GetParam();
    game::GameManager config;   // a plain configuration, never attached to a scene
    config.OnePlayer = c.onePlayer;
    config.LeftUser = c.leftUser;
    game::LeftJoystick left;
    game::RightJoystick right;
    // The sticks hold different vectors and opposite touching flags, so reading the wrong one
    // fails both checks.
    left.inputVector = {-0.2f, 0.1f, 0};
    left.IsTouching = true;
    right.inputVector = {0.05f, -0.25f, 0};
    right.IsTouching = false;
    PlayerDirection redDriver;
    redDriver.AI = c.redAi;
    redDriver.direction = {0.6f, 0.8f};

    game::StickReading r = game::readStick(c.red, config, &left, &right, &redDriver);
    switch (c.source) {
    case SourceCase::Left:
        EXPECT_EQ(r.input, Vec2(-0.2f, 0.1f));
        EXPECT_TRUE(r.touching);
        EXPECT_TRUE(r.fromStick);
        break;
    case SourceCase::Right:
        EXPECT_EQ(r.input, Vec2(0.05f, -0.25f));
        EXPECT_FALSE(r.touching);
        EXPECT_TRUE(r.fromStick);
        break;
    case SourceCase::Ai:
        // The AI's unit direction is scaled by 0.25 into the range of a stick reading: 0.6 becomes
        // 0.15 and 0.8 becomes 0.2. fromStick is false, which tells the two apart.
        EXPECT_FLOAT_EQ(r.input.x, 0.15f);
        EXPECT_FLOAT_EQ(r.input.y, 0.2f);
        EXPECT_FALSE(r.fromStick);
        break;
    }
}

// Blue reads the left stick except in a one-player match with LeftUser off. Red reads the right
// stick whatever LeftUser says, unless it is AI, and then its own direction is the source.
INSTANTIATE_TEST_SUITE_P(
    Table, StickRule,
    ::testing::Values(SourceCase{"BlueTwoPlayer", false, false, false, false, SourceCase::Left},
                      SourceCase{"BlueTwoPlayerLeftHanded", false, true, false, false, SourceCase::Left},
                      SourceCase{"BlueOnePlayerLeftHanded", true, true, false, false, SourceCase::Left},
                      SourceCase{"BlueOnePlayerRightHanded", true, false, false, false, SourceCase::Right},
                      SourceCase{"RedHuman", false, false, true, false, SourceCase::Right},
                      SourceCase{"RedHumanEvenLeftHanded", true, true, true, false, SourceCase::Right},
                      SourceCase{"RedAi", true, false, true, true, SourceCase::Ai}),
    [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- steering

class Driver : public fightertest::DriverFixture {};

TEST_F(Driver, AnyDeflectionSteersAtFullSpeedAndUpwardsOnlyWhenGrounded) {
    makeDriver();
    // A deflection of 0.01 already gives a direction of length 1, so the tip covers 10 * 0.02 =
    // 0.2 in a step. One step runs before the position is noted, to leave start-up out of the
    // measurement.
    hold(*left, {0.01f, 0});
    rt.step();
    Vec2 a = tip->position();
    rt.step();
    EXPECT_NEAR(tip->position().x - a.x, 10 * 0.02f, 1e-4f) << "speed 10, one step";
    EXPECT_EQ(driver->direction, Vec2(1, 0));

    hold(*left, {0, 0.25f});
    rt.step();
    EXPECT_EQ(driver->direction, Vec2(0, 0)) << "never touched the ground: no upward steering";
    driver->ColTime = 5;
    rt.step();   // the grounded flag is raised in this step and counts from the next
    rt.step();
    EXPECT_EQ(driver->direction, Vec2(0, 1));
    EXPECT_EQ(driver->DirectionHaut, 1);
}

TEST_F(Driver, OnePlayerRightHandedBlueAnswersTheRightStick) {
    gm->OnePlayer = true;
    gm->LeftUser = false;
    makeDriver();
    // Opposite deflections, so the sign of direction.x tells which stick was read.
    hold(*left, {0.25f, 0});
    hold(*right, {-0.25f, 0});
    rt.step();
    EXPECT_EQ(driver->direction, Vec2(-1, 0));
}

TEST_F(Driver, AStunOfFortyHoldsTheArmTenStepsAndReleasesItInTheEleventh) {
    makeDriver();
    hold(*left, {0.25f, 0});
    rt.step();
    // The stun is set after a step has run with the stick held, and x is read anew each time
    // round, so a drift in a single one of the ten steps fails. The eleventh covers the full 0.2
    // at once, with no slow start.
    driver->stunBras = 40;
    for (int i = 1; i <= 10; ++i) {
        float x = tip->position().x;
        rt.step();
        EXPECT_FLOAT_EQ(tip->position().x, x) << "step " << i;
    }
    float x = tip->position().x;
    rt.step();
    EXPECT_NEAR(tip->position().x - x, 0.2f, 1e-4f);
}

TEST_F(Driver, NothingRunsWhileTheFightIsStopped) {
    makeDriver();
    rt.step();
    hold(*left, {0.25f, 0});
    // Non-zero counters, so their unchanged values show that the driver's timers stood still too,
    // not just the tip.
    driver->ColTime = 50;
    driver->PowerWeapon = 7;
    game::GameBeginManager::isStop = true;
    Vec2 at = tip->position();
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_EQ(tip->position(), at);
    EXPECT_EQ(driver->ColTime, 50);
    EXPECT_EQ(driver->PowerWeapon, 7);
    // isStop is static and outlives this driver, so it has to be cleared; doing it here also shows
    // that steering resumes in the very next step.
    game::GameBeginManager::isStop = false;
    rt.step();
    EXPECT_GT(tip->position().x, at.x);
}

// ---------------------------------------------------------------- power jump

TEST_F(Driver, HoldingUpOnTheGroundChargesFortyFiveStepsThenKicksTheTorsoUp) {
    makeDriver();
    hold(*left, {0, 0.25f});
    groundedStep();   // the grounded flag takes effect from the next step
    ASSERT_EQ(driver->AbilityControl, 0);
    int shotsBefore = rt.audio().oneShotsPlayed();
    // Each step adds 1 to the counter, and the bar shows n / 41 without a cap: full at 41, then 44
    // / 41, about 1.07, at the last charging step, for a width of about 3.22.
    for (int n = 1; n <= 44; ++n) {
        groundedStep();
        ASSERT_EQ(driver->AbilityControl, n);
        float e = float(n) / 41.0f;
        EXPECT_FLOAT_EQ(driver->lol, e);
        EXPECT_FLOAT_EQ(bar->color.a, e);
        EXPECT_FLOAT_EQ(bar->transform().localScale().x, 3 * e);
    }
    EXPECT_FLOAT_EQ(torso->velocity().y, 0);
    groundedStep();
    EXPECT_EQ(driver->AbilityControl, 0) << "the counter restarts";
    // The 45th step fires: an impulse of 175 divided by the torso's mass gives the upward speed.
    EXPECT_NEAR(torso->velocity().y, 175.0f / kTorsoMass, 1e-3f);
    EXPECT_EQ(bar->color, Color::clear());
    EXPECT_EQ(rt.audio().oneShotsPlayed(), shotsBefore + 1);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "powerjump");
}

struct GroundCase {
    const char* name;
    int colTime;    // grounded timer when the stick goes up; not refreshed afterwards
    bool fires;
};

class DriverGround : public fightertest::DriverFixture, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(DriverGround, ChargingNeedsARecentFootContact) {
    makeDriver();
    driver->ColTime = GetParam().colTime;
    hold(*left, {0, 0.25f});
    bool fired = false;
    // Plain steps, not groundedStep(), so the timer is not refreshed during the charge. 120 steps
    // are ample for the 45 that a charge takes.
    for (int i = 0; i < 120 && !fired; ++i) {
        rt.step();
        fired = torso->velocity().y > 1;
    }
    EXPECT_EQ(fired, GetParam().fires);
    if (!GetParam().fires) {
        EXPECT_EQ(driver->AbilityControl, 0);
        EXPECT_EQ(bar->color, Color::clear());
    }
}

// Charging asks for more than steering does: a timer of 5 lets the driver steer upwards in an
// earlier test, but 60 is too low to bring a jump to its end.
INSTANTIATE_TEST_SUITE_P(Timers, DriverGround,
                         ::testing::Values(GroundCase{"JustLanded", 100, true},
                                           GroundCase{"LandedTooLongAgo", 60, false},
                                           GroundCase{"InTheAir", 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Driver, UpInTheAirNeitherLiftsNorCharges) {
    makeDriver();
    hold(*left, {0, 0.25f});
    float y = tip->position().y;
    for (int i = 0; i < 100; ++i) rt.step();
    EXPECT_FLOAT_EQ(tip->position().y, y);
    EXPECT_EQ(driver->AbilityControl, 0);
}

// ---------------------------------------------------------------- power block

TEST_F(Driver, BlocksLastOneHundredThenSeventyOneStepsAndShrinkByOnePointFourEachTime) {
    makeDriver();
    // Both start below full strength, so 140 and 6 can come just from the recharge.
    shieldTimer->timeToDesactive = 20;   // scene values before the first recharge
    shieldBody->sizeMax = 2;
    for (int i = 0; i < 60; ++i) groundedStep();
    EXPECT_EQ(driver->ShieldIntensity, 100);
    EXPECT_EQ(shieldTimer->timeToDesactive, 140) << "recharged to full strength";
    EXPECT_FLOAT_EQ(shieldBody->sizeMax, 6);

    // Holds down until the shield rises, lets go and returns how many steps it stays up. The stick
    // is released first, or another block could charge while this one is counted. Both loops have
    // a limit, so a shield that fails to rise or to drop gives a failed check instead of a hang.
    auto block = [&] {
        hold(*left, {0, -0.25f});
        int guard = 0;
        while (!shield->activeSelf() && guard++ < 100) groundedStep();
        left->inputVector = {};
        left->IsTouching = false;
        int up = 0;
        while (shield->activeSelf() && up < 300) {
            groundedStep();
            ++up;
        }
        return up;
    };
    int shots = rt.audio().oneShotsPlayed();
    // Each block divides time and size by 1.4: 140 / 1.4 = 100 steps and 6 / 1.4 = 4.29, then 100
    // / 1.4 = 71.4, cut to 71, and 4.29 / 1.4 = 3.06.
    EXPECT_EQ(block(), 100);
    EXPECT_NEAR(shieldBody->sizeMax, 6 / 1.4f, 1e-4f);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "powerblock");
    EXPECT_EQ(block(), 71) << "raised again before the recharge: weaker";
    EXPECT_NEAR(shieldBody->sizeMax, 3.06f, 0.01f);
    EXPECT_EQ(rt.audio().oneShotsPlayed(), shots + 2);

    shieldBody->sizeMax = 1.6f;   // the next block is at most 1.14: silent
    block();
    EXPECT_EQ(rt.audio().oneShotsPlayed(), shots + 2);
}

TEST_F(Driver, ABlockPutsTheShieldOnTheTorsoAndHoldsTheTorsoStill) {
    makeDriver();
    for (int i = 0; i < 60; ++i) groundedStep();
    hold(*left, {0, -0.25f});
    while (!shield->activeSelf()) groundedStep();
    EXPECT_EQ(shield->transform().position().xy(), torso->position());
    EXPECT_EQ(driver->timeShield, 9) << "set to 10, and this step was the first of the freeze";
    EXPECT_EQ(driver->ShieldIntensity, 0);
    left->inputVector = {};
    left->IsTouching = false;
    // timeShield goes from 9 to 2 over these seven steps, each still a freeze. The velocity is set
    // again each time, because a torso already at rest would prove nothing.
    for (int i = 0; i < 7; ++i) {
        torso->setVelocity({3, 3});
        groundedStep();
        EXPECT_EQ(torso->velocity(), Vec2(0, 0)) << "freeze step " << i;
    }
    torso->setVelocity({3, 3});
    groundedStep();   // timeShield has just become 1: this step leaves the torso alone
    EXPECT_EQ(torso->velocity(), Vec2(3, 3));
}

TEST_F(Driver, WithoutAShieldOrBarTheCountersStillRun) {
    makeDriver();
    driver->Shield = nullptr;
    driver->AbilityBarre = nullptr;
    hold(*left, {0, -0.25f});
    // Here 44 steps give a count of 44, while the upward charge loses its first step to raising
    // the grounded flag. The shield object still exists, but the driver has no pointer to it, so
    // it stays down.
    for (int i = 0; i < 44; ++i) groundedStep();
    EXPECT_EQ(driver->AbilityControl, 44);
    groundedStep();
    EXPECT_EQ(driver->AbilityControl, 0);
    EXPECT_FALSE(shield->activeSelf());
}

// ---------------------------------------------------------------- the AI side

TEST_F(Driver, TheRedSideOfAOnePlayerMatchIsTheAiAndMastersAlwaysAre) {
    gm->OnePlayer = true;
    gm->AiLevel = 7;
    auto& red = makeDriver(true);
    rt.step();
    EXPECT_TRUE(red.AI);
    EXPECT_EQ(red.Level, 7);
    EXPECT_EQ(red.R_Cherche, 82);

    gm->OnePlayer = false;
    // OnePlayer is off by now, so AiMaster alone makes this one an AI.
    auto& minion = object("Minion", {3, 3})->addComponent<PlayerDirection>();
    minion.AiMaster = true;
    commit();
    rt.step();
    EXPECT_TRUE(minion.AI);
}

TEST(AiWeights, FollowTheLevelFormulas) {
    struct Row { int L, chase, wander, block, jump, ability, idle; };
    // For level L: chase 11L + 5, wander 27 - 3L, block 3L + 3, jump 2L, ability L * L + 15, idle
    // 36 - 4L. Level 7 gives 82, 6, 24, 14, 64 and 8. Wander and idle reach 0 at level 9, and
    // beyond it these formulas turn negative.
    const Row rows[] = {{1, 16, 24, 6, 2, 16, 32},  {2, 27, 21, 9, 4, 19, 28},  {3, 38, 18, 12, 6, 24, 24},
                        {4, 49, 15, 15, 8, 31, 20}, {5, 60, 12, 18, 10, 40, 16}, {6, 71, 9, 21, 12, 51, 12},
                        {7, 82, 6, 24, 14, 64, 8},  {8, 93, 3, 27, 16, 79, 4},   {9, 104, 0, 30, 18, 96, 0}};
    for (const Row& r : rows) {
        PlayerDirection d;
        d.setAiWeights(r.L);
        EXPECT_EQ(d.R_Cherche, r.chase) << "level " << r.L;
        EXPECT_EQ(d.R_Random, r.wander) << "level " << r.L;
        EXPECT_EQ(d.R_Shield, r.block) << "level " << r.L;
        EXPECT_EQ(d.R_Jump, r.jump) << "level " << r.L;
        EXPECT_EQ(d.R_Ability, r.ability) << "level " << r.L;
        EXPECT_EQ(d.R_Rienfaire, r.idle) << "level " << r.L;
    }
}

TEST_F(Driver, TheAiChasesTheBlueTorsoAfterItsPause) {
    gm->OnePlayer = true;
    makeDriver(true);
    object(names::Blue.torso, {-20, 3});
    commit();
    rt.step();
    // PowerWeapon acts as the AI's pause counter: 3 holds the tip for three steps, and the fourth
    // steers.
    driver->PowerWeapon = 3;
    for (int i = 0; i < 3; ++i) {
        Vec2 at = tip->position();
        rt.step();
        EXPECT_EQ(tip->position(), at) << "paused, step " << i;
    }
    rt.step();
    EXPECT_LT(driver->direction.x, -0.99f);
    EXPECT_NEAR(driver->direction.magnitude(), 1, 1e-5f);
}

TEST_F(Driver, InTwoPlayerSurvivalTheAiChasesThePlayerItWasToldTo) {
    gm->TwoPlayerSurvival = true;
    makeDriver(true);
    driver->AiMaster = true;
    // The torsos lie on opposite sides, so the sign of direction.x names the target: 0 is the blue
    // torso, 1 the red. A change of AiSuivrePlayer takes effect in the next step.
    object(names::Blue.torso, {-20, 3});
    object(names::Red.torso, {30, 3});
    commit();
    rt.step();
    driver->AiSuivrePlayer = 1;
    rt.step();
    EXPECT_GT(driver->direction.x, 0.99f) << "towards Corps d";
    driver->AiSuivrePlayer = 0;
    rt.step();
    EXPECT_LT(driver->direction.x, -0.99f);
}

TEST_F(Driver, TheDecisionRoutineRunsEveryHalfSecondAfterHalfASecond) {
    gm->OnePlayer = true;
    gm->AiLevel = 9;   // every level 9 decision moves: each one sets PauseCherche back to 1
    makeDriver(true);
    rt.step();
    // Cleared by hand, so a 1 can come just from a new decision. The clock checks sit 0.04 s
    // either side of 0.5 and 1.0, two steps of slack.
    driver->PauseCherche = 0;
    while (rt.clock().time() < 0.46) rt.step();
    EXPECT_EQ(driver->PauseCherche, 0) << "not yet";
    while (rt.clock().time() < 0.54) rt.step();
    EXPECT_EQ(driver->PauseCherche, 1) << "the first decision";
    driver->PauseCherche = 0;
    while (rt.clock().time() < 0.96) rt.step();
    EXPECT_EQ(driver->PauseCherche, 0);
    while (rt.clock().time() < 1.04) rt.step();
    EXPECT_EQ(driver->PauseCherche, 1);
}

TEST_F(Driver, AZeroAbilityGivesOneStepOfZeroDirectionThenSteersAgain) {
    gm->OnePlayer = true;
    makeDriver(true);
    object(names::Blue.torso, {-20, 3});
    commit();
    rt.step();
    // Zero is a one-step signal: the driver puts ability back to 1 itself in the step that gives
    // the zero direction, so the chase goes on in the following one.
    driver->ability = 0;
    rt.step();
    EXPECT_EQ(driver->direction, Vec2(0, 0)) << "the weapon reads this as a release";
    EXPECT_EQ(driver->ability, 1);
    rt.step();
    EXPECT_LT(driver->direction.x, -0.99f);
}

} // namespace
