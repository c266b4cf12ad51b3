// The infinity gauntlet's confusion on its own, with the drivers a survival wave has: it bends
// every driver but the owner's for 100 steps, catches a minion that comes in meanwhile, and at
// its end gives each driver it bent the deviation that driver had before (not zero), leaves one
// that chose its own deviation meanwhile alone, and never touches a driver it did not reach.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/weapons/powers/InfinityGauntlet.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::InfinityGauntlet;
using game::PlayerDirection;

namespace {

class InfinityGauntletTest : public testsupport::GameTest {
protected:
    game::LeftJoystick* left = nullptr;
    PlayerDirection* own = nullptr;
    PlayerDirection* red = nullptr;
    InfinityGauntlet* g = nullptr;

    PlayerDirection& driver(const char* name, float devx, float devy) {
        auto& d = scene().createObject(name)->addComponent<PlayerDirection>();
        d.setEnabled(false);   // its fields are set by hand here
        d.Devx = devx;
        d.Devy = devy;
        return d;
    }
    void SetUp() override {
        game::GameManager& gm = makeGameManager();
        gm.OnePlayer = false;
        left = &scene().createObject(names::LeftJoystick)->addComponent<game::LeftJoystick>();
        scene().createObject(names::RightJoystick)->addComponent<game::RightJoystick>();
        own = &driver(names::Blue.armTip, 0.2f, 0.1f);
        red = &driver(names::Red.armTip, 0.7f, -0.4f);
        SceneObject* o = scene().createObject("Gauntlet1");
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.7f, 0.0f});
        g = &o->addComponent<InfinityGauntlet>();
        g->leftJoystick = left;
        g->DirCode = own;
        scene().commit();
    }
    // Past the arming time with the confusion charged: push, let go; it fires in the release step.
    void confuse() {
        steps(InfinityGauntlet::kArmingSteps + 2);
        g->StatePower = InfinityGauntlet::kConfusion;
        left->inputVector = {0.25f, 0, 0};
        left->IsTouching = true;
        steps(2);
        left->inputVector = {};
        left->IsTouching = false;
        steps(1);
        ASSERT_TRUE(g->ChangePlayer);
        ASSERT_EQ(g->Cooldown, InfinityGauntlet::kPowerCooldown);
    }
};

TEST_F(InfinityGauntletTest, TheEndGivesEachBentDriverItsOwnDeviationBack) {
    PlayerDirection& unreached = driver("Minion Put Away", 3, 3);
    unreached.object().setActive(false);   // switched off all along: the confusion never meets it
    confuse();
    EXPECT_EQ(red->Devx, g->DirxLol);
    EXPECT_EQ(red->Devy, g->DiryLol);
    EXPECT_EQ(own->Devx, 0.2f) << "the owner is spared";
    steps(40);
    PlayerDirection& minion = driver("Minion", -1.5f, 0.5f);   // a survival minion comes in
    scene().commit();
    steps(1);
    EXPECT_EQ(minion.Devx, g->DirxLol) << "caught too";
    while (g->ChangePlayer) steps(1);
    EXPECT_EQ(g->Cooldown, InfinityGauntlet::kConfusionEndsAt);
    EXPECT_EQ(red->Devx, 0.7f);
    EXPECT_EQ(red->Devy, -0.4f);
    EXPECT_EQ(minion.Devx, -1.5f);
    EXPECT_EQ(minion.Devy, 0.5f);
    EXPECT_EQ(own->Devx, 0.2f);
    EXPECT_EQ(own->Devy, 0.1f);
    EXPECT_EQ(unreached.Devx, 3.0f) << "a driver the confusion never reached is left alone";
    EXPECT_TRUE(g->bentDrivers().empty());
}

TEST_F(InfinityGauntletTest, ADriverThatSteersItsOwnWayBeforeTheEndKeepsIt) {
    confuse();
    while (g->Cooldown > InfinityGauntlet::kConfusionEndsAt + 1) steps(1);
    red->Devx = 4;   // after the last bent step
    red->Devy = -4;
    steps(1);
    ASSERT_FALSE(g->ChangePlayer);
    EXPECT_EQ(red->Devx, 4.0f);
    EXPECT_EQ(red->Devy, -4.0f);
}

} // namespace
