// The boot's own rules in a small scene: the legs' fast swing and the knock-back field set at
// start; no steering; the power's upward impulse of 75 on the boot; the live kick that the
// next contact turns into one explosion at the boot (none while the explosion is still out,
// none once the kick is over); the trail white after the kick and in the side's colour when
// ready again.
#include <gtest/gtest.h>

#include "StickFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/fighters/Jambe.h"
#include "game/match/RoundLog.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/melee/Boot.h"

using namespace eng;
using game::Boot;

namespace {

namespace design {
constexpr float kKick = 75;
constexpr float kLegSwing = 2000;
constexpr float kKnockBack = 1045;
constexpr float kKnockBackRadius = 1.61f;
constexpr int kCooldown = 200;
} // namespace design

class BootTest : public testsupport::StickFixture {
protected:
    // Heavy enough that the kick stays under the solver's speed limit (2 units a step).
    static constexpr float kMass = 1.5f;
    Boot* boot = nullptr;
    RigidBody* body = nullptr;
    game::Jambe* legs[2] = {};
    SceneObject* explosion = nullptr;
    ParticleSystem* trail = nullptr;
    PointEffector* field = nullptr;
    CircleCollider* area = nullptr;

    void SetUp() override {
        StickFixture::SetUp();
        for (auto*& leg : legs) leg = &scene().createObject("Jambe")->addComponent<game::Jambe>();
        SceneObject* o = scene().createObject("Boot1");
        o->setLayer(game::layers::BlueSpecialWeapon);
        o->transform().setPosition({0, 3, 0});
        o->transform().setAngle(20);
        body = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, kMass, 0.0f});
        o->addComponent<BoxCollider>(Vec2{0.4f, 0.6f});
        trail = &o->addComponent<ParticleSystem>();
        trail->endColor = Color::white().withAlpha(0);
        explosion = scene().createObject("Explosion Boot");
        area = &explosion->addComponent<CircleCollider>(0.5f);
        area->setTrigger(true);
        field = &explosion->addComponent<PointEffector>();
        explosion->setActive(false);
        boot = &o->addComponent<Boot>();
        boot->leftJoystick = left;
        boot->vite = legs[0];
        boot->vite2 = legs[1];
        boot->YOYO = o;
        boot->TrailYOYO = trail;
        boot->ExplosionYoyo = explosion;
        boot->KnockBack = field;
        boot->KnockBackTaille = area;
        scene().commit();
    }
    void kick() {
        steps(105);
        pushAndRelease({1, 0});
        ASSERT_EQ(boot->Cooldown, design::kCooldown);
    }
    // A still block of the other fighter the boot runs into.
    void block(Vec2 at) {
        SceneObject* o = scene().createObject("Corps d");
        o->setLayer(game::layers::RedParts);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        o->addComponent<BoxCollider>(Vec2{3, 0.4f});
        scene().commit();
    }
};

TEST_F(BootTest, StartSwingsTheLegsFastAndSetsTheKnockBackField) {
    steps(1);
    EXPECT_FLOAT_EQ(legs[0]->revSpeed, design::kLegSwing);
    EXPECT_FLOAT_EQ(legs[1]->revSpeed, design::kLegSwing);
    EXPECT_FLOAT_EQ(field->forceMagnitude, design::kKnockBack);
    EXPECT_FLOAT_EQ(area->radius(), design::kKnockBackRadius);
}

TEST_F(BootTest, TheStickSteersNothing) {
    steps(2);
    hold({0.25f, 0.25f});
    steps(20);
    EXPECT_TRUE(body->velocity().isZero());
}

TEST_F(BootTest, ThePowerKicksTheBootUpWithSeventyFive) {
    steps(105);
    hold({0.25f, 0});
    steps(2);
    release();
    body->setVelocity({});
    steps(1);
    EXPECT_EQ(boot->Cooldown, design::kCooldown);
    EXPECT_EQ(boot->yoyoPower, 30);
    EXPECT_NEAR(body->velocity().y, design::kKick / kMass, 1e-3f) << "straight up, whatever the boot's angle";
    EXPECT_NEAR(body->velocity().x, 0, 1e-4f);
    EXPECT_TRUE(boot->GoOn);
    EXPECT_EQ(trail->startColor, game::ready::White);
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
}

TEST_F(BootTest, TheLiveKicksNextContactExplodesAtTheBootOnce) {
    block({0, 4.5f});
    kick();
    int guard = 0;
    while (!explosion->activeSelf() && ++guard < 30) steps(1);
    ASSERT_TRUE(explosion->activeSelf()) << "the kick hit the block above";
    EXPECT_FALSE(boot->GoOn);
    EXPECT_NEAR(distance(explosion->transform().position().xy(), body->position()), 0, 0.1f);
    EXPECT_NEAR(explosion->transform().angle(), body->rotation(), 1.0f) << "at the boot's rotation";
    // The boot bounces back off the block and is kicked up against it again, still cooling:
    // the kick was spent on the first contact.
    explosion->setActive(false);
    body->setVelocity({0, -3});
    steps(10);
    body->setVelocity({0, 20});
    steps(10);
    EXPECT_FALSE(explosion->activeSelf());
}

TEST_F(BootTest, AContactWhileTheExplosionIsStillOutSpendsTheKickWithoutANewOne) {
    block({0, 4.5f});
    kick();
    explosion->transform().setPosition({-9, -9, 0});
    explosion->setActive(true);
    int guard = 0;
    while (boot->GoOn && ++guard < 30) steps(1);
    ASSERT_FALSE(boot->GoOn) << "the contact came";
    EXPECT_NEAR(explosion->transform().position().x, -9, 1e-4f) << "the explosion out was left where it is";
}

TEST_F(BootTest, ReadyAgainTheTrailTakesTheSideColourAndAnUnspentKickIsOver) {
    kick();
    body->setVelocity({});
    steps(design::kCooldown - 1);
    EXPECT_TRUE(boot->GoOn) << "live for the whole cool-down";
    EXPECT_EQ(trail->startColor, game::ready::White);
    steps(1);
    EXPECT_FALSE(boot->GoOn);
    EXPECT_EQ(trail->startColor, game::ready::of(false));
    block({0, body->position().y + 0.6f});
    body->setVelocity({0, 20});
    steps(10);
    EXPECT_FALSE(explosion->activeSelf()) << "a contact after the kick is over explodes nothing";
}

} // namespace
