// The hammer in the real fight scene: a release with a full gauge swings the hammer round its
// grip, clockwise for an aim to the right and the other way for one to the left, while the
// gauge drains and the knock-back field is out; aimed straight up it drains the gauge the same
// but swings nothing. A swing that reaches red takes health and throws red away, counted as
// one power; the next needs a full gauge again.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.h"
#include "game/weapons/melee/Hammer.h"
#include "MeleeScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class HammerScenario : public weaponscenario::MeleeScenario {
protected:
    game::Hammer* hammer = nullptr;

    // Blue's hammer with a full gauge; red's hammer out of the way.
    void readyToSwing() {
        boot({.blue = 2, .red = 2});
        weapon(Side::Red)->setActive(false);
        weapon(Side::Red, 1)->setActive(false);
        pastTheOpening();
        hammer = &driver<game::Hammer>(Side::Blue);
        step(200);
        ASSERT_LE(hammer->Propulsion, game::Sword::kGaugeFull) << "the gauge is full";
    }
    float angle() const { return hammer->rbSword->rotation(); }
    void swing(Vec2 aim) { pushAndFire(Side::Blue, aim); }
};

struct SwingCase {
    const char* name;
    Vec2 aim;
    float turnSense;   // +1 counter-clockwise, -1 clockwise, 0 no swing
};

class HammerSwing : public HammerScenario, public ::testing::WithParamInterface<SwingCase> {};

} // namespace

TEST_P(HammerSwing, AFullGaugeSwingsTheHammerRoundItsGripTowardsTheAim) {
    const SwingCase& c = GetParam();
    readyToSwing();
    swing(c.aim);
    ASSERT_EQ(hammer->RecupHit, game::Sword::kDashSteps) << "the release started the power";
    EXPECT_TRUE(hammer->Gaz->activeSelf());
    const float start = angle();
    const float gauge = hammer->Propulsion;
    step(40);
    const float turned = angle() - start;
    if (c.turnSense == 0) {
        EXPECT_LT(std::abs(turned), 45) << "no push: the hammer only hangs and sways";
    } else {
        EXPECT_GT(turned * c.turnSense, 270) << "most of a turn in 40 steps";
    }
    EXPECT_GT(hammer->Propulsion, gauge + 1.5f) << "the gauge drains whatever the aim";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

INSTANTIATE_TEST_SUITE_P(Aims, HammerSwing,
                         ::testing::Values(SwingCase{"Right", {1, 0}, -1}, SwingCase{"Left", {-1, 0}, 1},
                                           SwingCase{"StraightUp", {0, 1}, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HammerScenario, ASwingThatReachesRedTakesHealthAndThrowsRedAway) {
    readyToSwing();
    // Red stands just beyond the hammer's reach at rest, on blue's right.
    const Vec2 grip = weaponPosition(Side::Blue);
    moveFighter(Side::Red, {grip.x + 2.6f - headPosition(Side::Red).x, 0});
    step(2);
    const float redX = headPosition(Side::Red).x;
    swing({1, 0});
    float thrown = 0;
    for (int i = 0; i < 60; ++i) {
        step(1);
        thrown = std::max(thrown, headPosition(Side::Red).x - redX);
    }
    EXPECT_LT(hp(Side::Red), 1) << "the swing hit red";
    EXPECT_GE(tally(Side::Blue).hits, 1);
    EXPECT_GT(thrown, 1.5f) << "and threw red away from the head";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

TEST_F(HammerScenario, TheNextSwingWaitsForAFullGaugeAgain) {
    readyToSwing();
    swing({1, 0});
    int guard = 0;
    while (!hammer->zeroAtteintGaz && ++guard < 150) step(1);
    ASSERT_TRUE(hammer->zeroAtteintGaz) << "the gauge passed 0: the power is over";
    EXPECT_FALSE(hammer->Gaz->activeSelf()) << "its field and sparks with it";
    step(40);
    swing({-1, 0});
    EXPECT_EQ(hammer->RecupHit, 0) << "a release while the gauge refills is lost";
    step(250);
    swing({-1, 0});
    EXPECT_EQ(hammer->RecupHit, game::Sword::kDashSteps) << "full again: the next swing";
    EXPECT_EQ(tally(Side::Blue).powers, 2);
}
