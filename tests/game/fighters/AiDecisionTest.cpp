// The duel AI's decision routine: the weights of each level with the overrides the routine
// applies, the share of draws each choice owns, the fire chance, what each choice does to the
// driver, the stun that holds a release, and the demo's blue AI.
#include <gtest/gtest.h>

#include <set>

#include "BodyFixture.h"
#include "game/SceneNames.h"
#include "game/fighters/AiSetup.h"
#include "game/fighters/StickInput.h"
#include "game/match/GameManager.h"

namespace names = game::names;

using namespace eng;
using game::PlayerDirection;

namespace {

enum class Choice { Chase, Wander, Block, Jump, Idle };

class AiDecision : public fightertest::DriverFixture {
protected:
    // A red AI driver at `level` that has run its start; its decision timer is left alone,
    // since the tests call lul() themselves.
    PlayerDirection& aiDriver(int level) {
        gm->OnePlayer = true;
        gm->AiLevel = level;
        object(names::Blue.torso, {-20, 3});
        makeDriver(true);
        rt.step();
        EXPECT_TRUE(driver->AI);
        return *driver;
    }

    // One decision, read back from its effect on the driver. The bend starts at a value no
    // decision writes, so "kept" and "drawn" tell apart.
    Choice decide() {
        driver->Devx = 5;
        driver->Devy = 5;
        driver->lul();
        if (driver->Devy == -30) return Choice::Block;
        if (driver->Devy == 30) return Choice::Jump;
        if (driver->PauseCherche == 1) {
            EXPECT_EQ(driver->Devx, 0);
            EXPECT_EQ(driver->Devy, 0);
            return Choice::Chase;
        }
        if (driver->Devx == 5 && driver->Devy == 5) return Choice::Idle;
        EXPECT_GE(driver->Devx, -1);
        EXPECT_LE(driver->Devx, 1);
        EXPECT_GE(driver->Devy, -1);
        EXPECT_LE(driver->Devy, 1);
        return Choice::Wander;
    }

    // The two draws the next decision will make: the choice in [0, total) and, for a chase,
    // the fire test in [0, 100). Read from a copy of the run's generator.
    std::pair<int, int> nextDraws(int total) {
        Random peek;
        peek.setState(rt.random().state());
        int r = peek.range(0, total);
        int f = peek.range(0, 100);
        return {r, f};
    }
};

// ---------------------------------------------------------------- weights by level

struct LevelRow {
    int L, chase, wander, block, jump, idle, total, fireChance;
};

class AiLevelTable : public AiDecision, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(AiLevelTable, TheFirstDecisionLeavesTheWeightsOfTheTable) {
    const LevelRow& row = GetParam();
    PlayerDirection& d = aiDriver(row.L);
    d.lul();
    EXPECT_EQ(d.R_Cherche, row.chase);
    EXPECT_EQ(d.R_Random, row.wander);
    EXPECT_EQ(d.R_Shield, row.block);
    EXPECT_EQ(d.R_Jump, row.jump);
    EXPECT_EQ(d.R_Rienfaire, row.idle);
    EXPECT_EQ(d.R_Cherche + d.R_Random + d.R_Shield + d.R_Jump + d.R_Rienfaire, row.total);
    EXPECT_EQ(d.R_Ability + 1, row.fireChance) << "fire chance in per cent";
}

INSTANTIATE_TEST_SUITE_P(Levels, AiLevelTable,
                         ::testing::Values(LevelRow{1, 16, 24, 1, 2, 32, 75, 2}, LevelRow{2, 27, 21, 1, 4, 28, 81, 2},
                                           LevelRow{3, 38, 18, 1, 6, 24, 87, 2}, LevelRow{4, 49, 15, 1, 8, 20, 93, 32},
                                           LevelRow{5, 60, 12, 1, 10, 16, 99, 41},
                                           LevelRow{6, 71, 9, 1, 12, 12, 105, 52},
                                           LevelRow{7, 82, 6, 24, 14, 8, 134, 65},
                                           LevelRow{8, 93, 3, 27, 16, 4, 143, 80},
                                           LevelRow{9, 104, 0, 30, 18, 0, 152, 97}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.L); });

TEST_F(AiDecision, OverridesComeBackAtEveryDecision) {
    PlayerDirection& d = aiDriver(2);
    d.lul();
    d.R_Shield = 40;   // whatever else wrote them, the next decision puts the low-level caps back
    d.R_Ability = 50;
    d.lul();
    EXPECT_EQ(d.R_Shield, 1);
    EXPECT_EQ(d.R_Ability, 1);
}

// ---------------------------------------------------------------- draws per choice

struct DrawCase {
    int L;
    int chase, wander, block, jump, idle;   // distinct values of the choice draw owned by each choice
    int firing;                             // distinct values of the fire draw that fire
};

class AiDraws : public AiDecision, public ::testing::WithParamInterface<DrawCase> {};

// Every value of the choice draw is seen over many seeded decisions; each must always lead to
// the same choice, and the number of values per choice is the share that choice owns.
TEST_P(AiDraws, EachChoiceOwnsItsShareOfTheDraws) {
    const DrawCase& c = GetParam();
    aiDriver(c.L);
    driver->lul();   // the caps of the low levels are in place from here on
    const int total = driver->R_Cherche + driver->R_Random + driver->R_Shield + driver->R_Jump + driver->R_Rienfaire;
    std::vector<int> choiceOf(size_t(total), -1);
    std::set<int> fireDraws, holdDraws;
    int chases = 0, fires = 0;
    for (int seed = 1; seed <= 20000; ++seed) {
        rt.random().setSeed(uint64_t(seed) * 7919);
        auto [r, f] = nextDraws(total);
        Choice got = decide();
        ASSERT_TRUE(choiceOf[size_t(r)] == -1 || choiceOf[size_t(r)] == int(got)) << "draw " << r;
        choiceOf[size_t(r)] = int(got);
        if (got == Choice::Chase) {
            ++chases;
            bool fired = driver->ability == 0;
            fires += fired ? 1 : 0;
            (fired ? fireDraws : holdDraws).insert(f);
        } else {
            EXPECT_EQ(driver->ability, 1) << "only a chase may let go of the weapon";
        }
    }
    int owned[5] = {};
    for (int ch : choiceOf) {
        ASSERT_NE(ch, -1) << "some draw never came up";
        ++owned[ch];
    }
    EXPECT_EQ(owned[int(Choice::Chase)], c.chase);
    EXPECT_EQ(owned[int(Choice::Wander)], c.wander);
    EXPECT_EQ(owned[int(Choice::Block)], c.block);
    EXPECT_EQ(owned[int(Choice::Jump)], c.jump);
    EXPECT_EQ(owned[int(Choice::Idle)], c.idle);

    EXPECT_EQ(int(fireDraws.size()), c.firing) << "fire draws r with r <= R_Ability";
    for (int f : fireDraws) EXPECT_LE(f, driver->R_Ability);
    for (int f : holdDraws) EXPECT_GT(f, driver->R_Ability);
    // And the share of chases that fire follows: within a few points of the chance.
    EXPECT_NEAR(double(fires) / chases, c.firing / 100.0, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Levels, AiDraws,
                         ::testing::Values(DrawCase{1, 17, 24, 1, 2, 31, 2}, DrawCase{4, 50, 15, 1, 8, 19, 32},
                                           DrawCase{7, 83, 6, 24, 14, 7, 65}, DrawCase{9, 105, 0, 30, 17, 0, 97}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.L); });

// ---------------------------------------------------------------- what each choice does

// Runs decisions until one of the wanted kind comes up, then steps once.
class AiEffects : public AiDecision {
protected:
    void until(Choice want) {
        for (int i = 0; i < 5000; ++i) {
            Choice got = decide();
            if (got == want && (want != Choice::Chase || driver->ability == 1)) return;
        }
        FAIL() << "the decision never came up";
    }
    void untilFire() {
        for (int i = 0; i < 5000; ++i)
            if (decide() == Choice::Chase && driver->ability == 0) return;
        FAIL() << "no fire decision came up";
    }
};

TEST_F(AiEffects, WanderAndIdleStandWhileTheWeaponStillSwings) {
    aiDriver(1);
    driver->ColTime = 1000;   // grounded, so no bend upwards is flattened
    rt.step();
    for (Choice c : {Choice::Wander, Choice::Idle}) {
        until(c);
        Vec2 at = tip->position();
        rt.step();
        EXPECT_EQ(tip->position(), at) << "the arm tip stands";
        EXPECT_NEAR(driver->direction.magnitude(), 1, 1e-5f) << "the weapon reads a full direction";
    }
}

TEST_F(AiEffects, BlockHoldsDownAndJumpHoldsUpLongEnoughToCharge) {
    aiDriver(9);
    until(Choice::Block);
    driver->Devx = 0;   // as a chase before it would have left it
    driver->ColTime = 100;
    rt.step();
    EXPECT_LT(driver->direction.y, -0.99f);
    EXPECT_EQ(driver->AbilityControl, 1) << "charging the block";

    until(Choice::Jump);
    driver->Devx = 0;
    driver->ColTime = 100;
    rt.step();
    rt.step();   // upward steering needs the grounded flag of the previous step
    EXPECT_GT(driver->direction.y, 0.99f);
    EXPECT_GE(driver->AbilityControl, 1) << "charging the jump";
}

TEST_F(AiEffects, AFireIsOneStepOfZeroDirectionThatTheWeaponReadsAsARelease) {
    aiDriver(9);
    untilFire();
    rt.step();
    EXPECT_EQ(driver->direction, Vec2(0, 0));
    game::StickReading weapon = game::readStick(true, *gm, left, right, driver);
    EXPECT_EQ(weapon.input, Vec2(0, 0));
    EXPECT_FALSE(weapon.fromStick) << "an AI release is never a stick still held";
    rt.step();
    EXPECT_LT(driver->direction.x, -0.99f) << "chasing the blue torso again";
    weapon = game::readStick(true, *gm, left, right, driver);
    EXPECT_NEAR(weapon.input.magnitude(), 0.25f, 1e-5f) << "an AI direction reads like a full stick";
}

TEST_F(AiEffects, AStunnedAiKeepsItsReleaseUntilTheStunEnds) {
    aiDriver(9);
    untilFire();
    driver->stunBras = 40;   // a weapon clash: ten steps of stun
    for (int i = 1; i <= 10; ++i) {
        rt.step();
        EXPECT_EQ(driver->ability, 0) << "step " << i;
        EXPECT_EQ(driver->direction, Vec2(0, 0)) << "step " << i;
    }
    rt.step();   // the stun ends here: the release still shows in this step, then ends
    EXPECT_EQ(driver->direction, Vec2(0, 0));
    EXPECT_EQ(driver->ability, 1);
    rt.step();
    EXPECT_LT(driver->direction.x, -0.99f);
}

// ---------------------------------------------------------------- the demo's blue AI

TEST_F(AiDecision, TheDemoBlueAiPlaysAtItsOwnLevelAndChasesTheRedTorso) {
    gm->OnePlayer = true;
    gm->AiLevel = 2;
    game::AiSetup::blueAiLevel = 8;
    object(names::Blue.torso, {-20, 3});
    object(names::Red.torso, {30, 3});
    makeDriver(false);
    rt.step();
    EXPECT_TRUE(driver->AI);
    EXPECT_EQ(driver->Level, 8);
    EXPECT_EQ(driver->R_Cherche, 93);
    rt.step();
    EXPECT_GT(driver->direction.x, 0.99f) << "towards Corps d, whatever the sticks say";
    game::StickReading weapon = game::readStick(false, *gm, left, right, driver);
    EXPECT_FALSE(weapon.fromStick) << "the blue weapon follows the blue AI, not a stick";
    EXPECT_GT(weapon.input.x, 0.24f);
}

TEST_F(AiDecision, WithoutTheDemoBlueStaysHuman) {
    gm->OnePlayer = true;
    makeDriver(false);
    rt.step();
    EXPECT_FALSE(driver->AI);
}

TEST_F(AiDecision, TheAiChasesAtItsOwnSpeedAndAPlayerKeepsTheHandSpeed) {
    for (bool red : {true, false}) {
        SCOPED_TRACE(red ? "red AI" : "blue player");
        gm->OnePlayer = true;
        object(names::Blue.torso, {-20, 3});
        makeDriver(red);
        driver->speed = 13;
        driver->aiSpeed = 8;
        if (!red) hold(*right, {-0.25f, 0});   // the one-player blue stick
        rt.step();
        Vec2 at = tip->position();
        rt.step();
        EXPECT_NEAR((tip->position() - at).magnitude(), (red ? 8 : 13) * 0.02f, 1e-4f);
        driver->object().setActive(false);
    }
}

} // namespace
