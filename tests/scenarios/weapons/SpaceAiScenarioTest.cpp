// The space family in AI-against-AI fights: with the portal gun, the knife or the wand on both
// sides, both AIs fire their weapon's power within a round, and every body stays finite and
// inside the arena while they do.
#include <gtest/gtest.h>

#include <cmath>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"
#include "game/match/RoundLog.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

struct AiCase {
    const char* name;
    int weapon;
};

class SpaceAi : public testsupport::GameTest, public ::testing::WithParamInterface<AiCase> {};

INSTANTIATE_TEST_SUITE_P(Weapons, SpaceAi,
                         ::testing::Values(AiCase{"PortalGun", 16}, AiCase{"Knife", 12}, AiCase{"Wand", 5}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace

TEST_P(SpaceAi, BothSidesFireTheirPowerWithinARound) {
    content::registerScenes(rt);
    rt.random().setSeed(11);
    content::FightSetup s;
    s.demo = true;
    s.blueAiLevel = 5;
    s.aiLevel = 5;
    s.weaponBlue = s.weaponRed = GetParam().weapon;
    s.map = 0;
    content::startFight(rt, s);
    rt.frame(0.02f);
    rt.frame(0.02f);
    ASSERT_EQ(rt.scene().buildIndex(), content::kFightScene);
    const auto& tally = game::RoundLog::tally;
    const int decided = game::RoundLog::roundsDecided;
    for (int i = 0; i < 3000 && (tally[0].powers == 0 || tally[1].powers == 0) && game::RoundLog::roundsDecided == decided;
         ++i) {
        rt.frame(0.02f);
        for (const char* root : {game::names::Blue.root, game::names::Red.root})
            for (RigidBody* rb : rt.scene().find(root)->getComponentsInChildren<RigidBody>()) {
                const Vec2 p = rb->position();
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->object().name();
                ASSERT_LT(std::fabs(p.x), 30) << rb->object().name() << " outside the arena";
            }
    }
    EXPECT_GT(tally[0].powers, 0) << "blue fired";
    EXPECT_GT(tally[1].powers, 0) << "red fired";
}
