// An arrow: in flight it turns with its velocity; its first contact sticks it, rotation held,
// and it retires in the 7th step after, leaving its splinters where it was; a later contact does
// not put that off; taken again, it flies as a fresh arrow.
#include <gtest/gtest.h>

#include <cmath>

#include "game/weapons/shooters/arrow.h"
#include "game/weapons/shooters/ShooterTest.h"

using namespace eng;

namespace {

constexpr int kRetiresInStep = 7;   // after the first contact

class ArrowTest : public shootertest::ShooterTest {
protected:
    SceneObject* arrowObject = nullptr;
    game::arrow* flight = nullptr;
    RigidBody* body = nullptr;
    SceneObject* splinters = nullptr;

    void SetUp() override {
        ShooterTest::SetUp();
        scene().physics().setGravity({0, -9.81f});
        arrowObject = scene().createObject("Fleche Bleu 1");
        body = &arrowObject->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.1f, 1.0f});
        arrowObject->addComponent<BoxCollider>(Vec2{0.1f, 1.4f});
        flight = &arrowObject->addComponent<game::arrow>();
        flight->angleRot = 90;
        splinters = scene().createObject("Fleche Eclats Bleu 1");
        splinters->setActive(false);
        flight->shootExplosion = splinters;
        scene().commit();
    }
    // Out at `at` with velocity `v`, as the bow sends it.
    void shoot(Vec2 at, Vec2 v) {
        arrowObject->setActive(false);
        arrowObject->transform().setPosition({at.x, at.y, 0});
        arrowObject->setActive(true);
        body->setVelocity(v);
    }
    static float flightAngle(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f - 90; }
};

} // namespace

TEST_F(ArrowTest, InFlightItTurnsWithItsVelocityUnderGravity) {
    shoot({0, 0}, {20, 8});
    for (int i = 0; i < 50; ++i) {
        const Vec2 v = body->velocity();
        frames(1);
        EXPECT_NEAR(arrowObject->transform().angle(), flightAngle(v), 1e-3f) << "step " << i;
    }
    EXPECT_LT(body->velocity().y, 0) << "past the top of its arc, pointing down";
    EXPECT_FALSE(flight->HasTouch);
    EXPECT_TRUE(arrowObject->activeSelf()) << "nothing touched: no end of its own";
}

TEST_F(ArrowTest, ItSticksOnItsFirstContactAndRetiresInTheSeventhStepAfterLeavingItsSplinters) {
    block("Mur", {4, 0}, {1, 6});
    shoot({0, 0}, {30, 0});
    int contactStep = -1;
    for (int i = 0; i < 30 && contactStep < 0; ++i) {
        frames(1);
        if (flight->HasTouch) contactStep = i;
    }
    ASSERT_GE(contactStep, 0) << "the arrow reached the wall";
    EXPECT_EQ(flight->TimeDestroy, game::arrow::kStuckCount);
    EXPECT_TRUE(body->constraints() & FreezeRotation) << "stuck in the pose it met with";
    const float stuckAngle = arrowObject->transform().angle();
    frames(3);
    contact(*flight, scene().find("Mur"));   // a second contact
    frames(kRetiresInStep - 3 - 1);
    EXPECT_TRUE(arrowObject->activeSelf());
    EXPECT_FLOAT_EQ(arrowObject->transform().angle(), stuckAngle) << "no more turning";
    const Vec3 at = arrowObject->transform().position();
    frames(1);
    EXPECT_FALSE(arrowObject->activeSelf()) << "retired: the second contact did not put it off";
    EXPECT_TRUE(splinters->activeSelf());
    EXPECT_EQ(splinters->transform().position(), at);
    EXPECT_EQ(body->constraints(), unsigned(ConstraintNone));
}

TEST_F(ArrowTest, TakenAgainItFliesAsAFreshArrow) {
    shoot({0, 0}, {30, 0});
    frames(1);
    contact(*flight, nullptr);
    body->setConstraints(FreezeRotation | FreezePositionX);
    arrowObject->setActive(false);   // retired by its lifetime while stuck
    shoot({0, 5}, {0, 30});
    EXPECT_FALSE(flight->HasTouch);
    EXPECT_EQ(flight->TimeDestroy, 0);
    EXPECT_EQ(body->constraints(), unsigned(FreezePositionX)) << "its own rotation hold is gone, nothing else";
    frames(1);
    EXPECT_NEAR(arrowObject->transform().angle(), 0, 1e-3f) << "turning with its flight: straight up";
}

TEST_F(ArrowTest, OneThatFallsOffTheArenaIsGoneAtOnceWithoutSplinters) {
    flight->fallsOutBelow = -25;
    shoot({0, -20}, {5, -30});   // shot steeply down off an end, where nothing catches it
    int steps = 0;
    while (arrowObject->activeSelf() && steps < 50) {
        frames(1);
        ++steps;
    }
    EXPECT_FALSE(arrowObject->activeSelf()) << "back to the bow";
    EXPECT_LT(steps, 15) << "about where it passed -25, not at the end of its life";
    EXPECT_GE(arrowObject->transform().position().y, -27.0f);
    EXPECT_FALSE(splinters->activeSelf()) << "nothing to show down there";
}
