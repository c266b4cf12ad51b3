// The AI fires the bow's dash, the bombs' throw and the shield's charge or wave: two AIs at
// level 5 with the same weapon both fire their power within 40 s of fighting.
#include <gtest/gtest.h>

#include <array>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "game/match/RoundLog.h"
#include "support/GameFixture.h"

namespace {

struct AiCase {
    const char* name;
    int weapon;
};

class ShooterAi : public testsupport::GameTest, public ::testing::WithParamInterface<AiCase> {
protected:
    void SetUp() override { content::registerScenes(rt); }
};

} // namespace

TEST_P(ShooterAi, BothSidesFireThePowerInADemoDuel) {
    content::FightSetup s;
    s.demo = true;
    s.blueAiLevel = 5;
    s.aiLevel = 5;
    s.weaponBlue = s.weaponRed = GetParam().weapon;
    s.map = 0;
    rt.random().setSeed(11);
    content::startFight(rt, s);
    std::array<bool, 2> fired{};   // across round ends, which start the tally again
    for (int i = 0; i < 2000 && !(fired[0] && fired[1]); ++i) {
        rt.frame(0.02f);
        for (int side = 0; side < 2; ++side) fired[size_t(side)] |= game::RoundLog::tally[size_t(side)].powers > 0;
    }
    EXPECT_TRUE(fired[0]) << "blue";
    EXPECT_TRUE(fired[1]) << "red";
}

INSTANTIATE_TEST_SUITE_P(Shooters, ShooterAi,
                         ::testing::Values(AiCase{"Bow", 7}, AiCase{"Bombs", 15}, AiCase{"Shield", 22}),
                         [](const auto& c) { return std::string(c.param.name); });
