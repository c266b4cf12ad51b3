// Putting a power move's objects out: placed at the weapon's pose (turned on request), taken
// from a pool in order, pushed in their own frame or thrown from rest.
#include <gtest/gtest.h>

#include "engine/core/ObjectPool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/PowerObjects.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// Notes how often it was switched on.
class EnableCounter : public Component {
public:
    int enabled = 0;
protected:
    void onEnable() override { ++enabled; }
};

class PowerObjectsTest : public testsupport::GameTest {
protected:
    SceneObject* weapon = nullptr;
    void SetUp() override {
        weapon = scene().createObject("Weapon");
        weapon->transform().setPosition({2, 3, 0});
        weapon->transform().setAngle(30);
        scene().commit();
    }
    SceneObject* power(const char* name) {
        SceneObject* o = scene().createObject(name);
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        o->addComponent<CircleCollider>(0.2f);
        o->addComponent<EnableCounter>();
        o->setActive(false);
        scene().commit();
        return o;
    }
};

} // namespace

TEST_F(PowerObjectsTest, APowerObjectTakesTheWeaponsPoseTurnedAndRestartsOnlyWhenAsked) {
    SceneObject* scoop = power("Scoop");
    EXPECT_EQ(game::placePower(scoop, weapon->transform(), 180), scoop);
    EXPECT_TRUE(scoop->activeSelf());
    EXPECT_EQ(scoop->transform().position(), Vec3(2, 3, 0));
    EXPECT_FLOAT_EQ(scoop->transform().angle(), -150) << "30 + 180, as a rotation";
    auto* counter = scoop->getComponent<EnableCounter>();
    game::placePower(scoop, weapon->transform());
    EXPECT_EQ(counter->enabled, 1) << "left out as it is";
    game::placePower(scoop, weapon->transform(), 0, game::Restart::Yes);
    EXPECT_EQ(counter->enabled, 2) << "switched off and on: it starts again";
    EXPECT_EQ(game::placePower(nullptr, weapon->transform()), nullptr);
}

// A rocket's flame that was burning when the rocket burst would show its old trail again, where
// the last flight left it, when the rocket is fired again.
TEST_F(PowerObjectsTest, ARestartedPowerObjectShowsNoneOfItsLastParticles) {
    SceneObject* rocket = power("Rocket");
    SceneObject* flame = scene().createObject("Flame", rocket);
    auto& particles = flame->addComponent<ParticleSystem>();
    particles.maxParticles = 16;
    scene().commit();
    game::placePower(rocket, weapon->transform());
    particles.emit(10);
    rocket->setActive(false);   // it burst
    ASSERT_EQ(particles.aliveCount(), 10) << "a switched-off system keeps its particles";
    game::placePower(rocket, weapon->transform(), 0, game::Restart::Yes);
    EXPECT_EQ(particles.aliveCount(), 0);
    particles.emit(4);
    game::restart(rocket);
    EXPECT_TRUE(rocket->activeSelf());
    EXPECT_EQ(particles.aliveCount(), 0);
    EXPECT_EQ(rocket->getComponent<EnableCounter>()->enabled, 3);
}

TEST_F(PowerObjectsTest, APoolHandsOutItsFirstFreeObjectAtTheWeaponAndNothingWhenAllAreOut) {
    ObjectPool pool({power("Arrow 1"), power("Arrow 2")});
    SceneObject* a = game::takePower(pool, weapon->transform());
    SceneObject* b = game::takePower(pool, weapon->transform(), 90);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Arrow 1");
    EXPECT_EQ(b->name(), "Arrow 2");
    EXPECT_FLOAT_EQ(b->transform().angle(), 120);
    EXPECT_EQ(game::takePower(pool, weapon->transform()), nullptr) << "the beat is skipped";
    a->setActive(false);
    EXPECT_EQ(game::takePower(pool, weapon->transform()), a) << "a retired object comes back first";
}

TEST_F(PowerObjectsTest, AnImpulseInTheBodysOwnFrameFollowsItsRotationAndALaunchStartsFromRest) {
    SceneObject* slash = power("Slash");
    slash->transform().setAngle(90);   // its own +y points along world -x
    slash->setActive(true);
    auto* rb = slash->getComponent<RigidBody>();
    game::impulseInOwnFrame(rb, {0, 5});
    steps(1);
    EXPECT_NEAR(rb->velocity().x, -5, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);

    game::launch(slash, {0, 3});
    steps(1);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-4f) << "the launch cleared the old velocity";
    EXPECT_NEAR(rb->velocity().y, 3, 1e-4f);
    game::impulseInOwnFrame(nullptr, {1, 1});   // nothing to push: nothing happens
}
