// The plain projectile: after its first contact it retires in the 4th step (the 3rd after a
// weapon, the 1st with InstantDestroy) and leaves its effect where it retired; later contacts
// do not change a running countdown; a violet one leaves no effect, and an effect still showing
// is not moved.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Collision.h"
#include "game/Layers.h"
#include "game/weapons/shooters/ball.h"
#include "support/GameFixture.h"

using namespace eng;
namespace tags = game::tags;

namespace {

class BallTest : public testsupport::GameTest {
protected:
    game::ball* b = nullptr;
    SceneObject* effect = nullptr;
    SceneObject* ground = nullptr;
    SceneObject* blade = nullptr;

    void SetUp() override {
        SceneObject* o = scene().createObject("Balle");
        b = &o->addComponent<game::ball>();
        effect = scene().createObject("Impact");
        effect->setActive(false);
        b->shootExplosion = effect;
        ground = scene().createObject("Sol");
        ground->setTag(tags::Ground);
        blade = scene().createObject("Sword2");
        blade->setTag(tags::Weapon);
        scene().commit();
    }
    void touch(SceneObject* other) {
        Collision c;
        c.gameObject = other;
        b->onCollisionEnter(c);
    }
    // Steps until the ball is gone (at most 20); the number of steps it took.
    int stepsUntilGone() {
        for (int n = 1; n <= 20; ++n) {
            steps(1);
            if (!b->gameObject()->activeSelf()) return n;
        }
        return -1;
    }
};

} // namespace

struct RetireCase {
    const char* name;
    bool weapon;
    bool instant;
    int retiresInStep;
};

class BallRetires : public BallTest, public ::testing::WithParamInterface<RetireCase> {};

TEST_P(BallRetires, AfterItsFirstContactAndLeavesItsEffectWhereItRetired) {
    const RetireCase& c = GetParam();
    b->InstantDestroy = c.instant;
    steps(3);
    touch(c.weapon ? blade : ground);
    b->transform().setPosition({4, 2, 0});   // where it flies on to
    EXPECT_EQ(stepsUntilGone(), c.retiresInStep);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().position(), (Vec3{4, 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Contacts, BallRetires,
                         ::testing::Values(RetireCase{"Ground", false, false, 4}, RetireCase{"Weapon", true, false, 3},
                                           RetireCase{"Instant", false, true, 1}, RetireCase{"InstantOnAWeapon", true, true, 1}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(BallTest, LaterContactsDoNotChangeARunningCountdown) {
    touch(ground);
    steps(1);
    touch(blade);
    touch(ground);
    EXPECT_EQ(stepsUntilGone(), 3);
}

TEST_F(BallTest, AVioletBallLeavesNoEffectAndAShowingEffectIsNotMoved) {
    b->IsViolet = true;
    touch(ground);
    EXPECT_EQ(stepsUntilGone(), 4);
    EXPECT_FALSE(effect->activeSelf());

    b->IsViolet = false;
    b->gameObject()->setActive(true);
    EXPECT_EQ(b->TimeDestroy, 0) << "switched on again, no countdown";
    effect->transform().setPosition({-3, 0, 0});
    effect->setActive(true);   // still showing from another shot
    b->transform().setPosition({5, 0, 0});
    touch(ground);
    EXPECT_EQ(stepsUntilGone(), 4);
    EXPECT_EQ(effect->transform().position().x, -3);
}

TEST_F(BallTest, WithoutAContactItFliesOn) {
    EXPECT_EQ(stepsUntilGone(), -1) << "its lifetime, not the ball, ends a shot that touches nothing";
}
