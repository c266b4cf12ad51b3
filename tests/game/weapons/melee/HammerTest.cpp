// The hammer, the sword with differences: its power pushes the head along the head's own axis
// (across the handle) with a sense set by the side of the last aim, and nothing for an aim
// straight up or down; outside the power the stick steers the head; a refilling gauge holds
// the legs' push at zero all the way to full; the gauge line is drawn in front of the
// fighters and the knock-back field is set at start.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/fighters/Jambe.h"
#include "game/weapons/melee/Hammer.h"
#include "StickFixture.h"

using namespace eng;
using game::Hammer;

namespace {

namespace design {
constexpr float kGaugeFull = -3.4f;
constexpr float kLegsSwingFrom = -3.1f;   // the sword's threshold, which the hammer does not have
constexpr float kKnockBack = 1035;
constexpr float kKnockBackRadius = 1.1f;
} // namespace design

class HammerTest : public testsupport::StickFixture {
protected:
    static constexpr float kSpeed2 = 2000;
    static constexpr float kManiment = 400;
    game::Jambe* legs[2] = {};
    Hammer* hammer = nullptr;
    RigidBody* head = nullptr;
    LineRenderer* gauge = nullptr;
    SceneObject* gaz = nullptr;
    PointEffector* field = nullptr;
    CircleCollider* area = nullptr;

    void SetUp() override {
        StickFixture::SetUp();
        // Upright and weightless: the head's own axis is the world's x.
        SceneObject* o = scene().createObject("Marteau1");
        head = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.8f, 0.0f});
        o->addComponent<BoxCollider>(Vec2{1.3f, 0.8f});
        gauge = &scene().createObject("Marteau Charge", o)->addComponent<LineRenderer>();
        gauge->points = {{0, 0, 0}, {0, 0, 0}};
        gaz = scene().createObject("Gaz", o);
        area = &gaz->addComponent<CircleCollider>(0.5f);
        area->setTrigger(true);
        field = &gaz->addComponent<PointEffector>();
        gaz->setActive(false);
        SceneObject* l1 = scene().createObject("Jambe 1");
        SceneObject* l2 = scene().createObject("Jambe 2");
        legs[0] = &l1->addComponent<game::Jambe>();
        legs[1] = &l2->addComponent<game::Jambe>();
        hammer = &o->addComponent<Hammer>();
        hammer->leftJoystick = left;
        hammer->rbSword = head;
        hammer->speed2 = kSpeed2;
        hammer->maniment = kManiment;
        hammer->Gaz = gaz;
        hammer->SwordCharge = gauge;
        hammer->KnockBack = field;
        hammer->KnockBackTaille = area;
        hammer->Jambe1 = l1;
        hammer->Jambe2 = l2;
        scene().commit();
    }
    // Armed and released with a full gauge: the power starts in the release step.
    void fire(Vec2 aim) {
        steps(110);
        hammer->Propulsion = design::kGaugeFull;
        pushAndRelease(aim);
        ASSERT_EQ(hammer->RecupHit, Hammer::kDashSteps);
    }
};

TEST_F(HammerTest, StartSetsTheKnockBackFieldAndDrawsTheGaugeInFront) {
    steps(1);
    EXPECT_FLOAT_EQ(field->forceMagnitude, design::kKnockBack);
    EXPECT_FLOAT_EQ(area->radius(), design::kKnockBackRadius);
    EXPECT_EQ(gauge->sortingLayer, Hammer::kForeground);
    EXPECT_GT(Hammer::kForeground, 0) << "in front of the fighters' own layer";
}

// One step of the power on a still, upright head: the push it got, per aim.
struct PushCase {
    const char* name;
    Vec2 aim;       // the stick at full reach
    float pushX;    // the sense of the head's velocity along the world's x after one step: -1, 0, 1
};

class HammerPush : public HammerTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(HammerPush, ThePowerPushesAcrossTheHandleTowardsTheSideOfTheAim) {
    const PushCase& c = GetParam();
    fire(c.aim);
    const float before = hammer->Propulsion;
    head->setVelocity({});
    steps(1);
    const float expected = kSpeed2 * 0.02f / 0.8f * 0.02f;   // a force of speed2 * step for one step
    const Vec2 v = head->velocity();
    EXPECT_NEAR(v.x, c.pushX * expected, expected * 0.01f);
    EXPECT_NEAR(v.y, 0, 1e-5f) << "nothing along the handle";
    EXPECT_TRUE(gaz->activeSelf()) << "the power's effects and its field are out";
    steps(19);
    // Twenty steps hold exactly one refill tick of the gauge's timer: 20 * 0.07 - 0.35.
    EXPECT_NEAR(hammer->Propulsion - before, 1.05f, 1e-4f) << "the gauge drains the same whatever the push";
}

INSTANTIATE_TEST_SUITE_P(Aims, HammerPush,
                         ::testing::Values(PushCase{"Right", {1, 0}, 1}, PushCase{"Left", {-1, 0}, -1},
                                           PushCase{"UpAndRight", {0.6f, 0.8f}, 1},
                                           PushCase{"StraightUp", {0, 1}, 0}, PushCase{"StraightDown", {0, -1}, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HammerTest, TheStickSteersTheHeadOutsideThePowerOnly) {
    steps(5);
    hold({0, 0.25f});
    head->setVelocity({});
    steps(1);
    EXPECT_NEAR(head->velocity().y, kManiment * 0.02f / 0.8f * 0.02f, 1e-5f) << "direction * maniment * step";
    EXPECT_NEAR(head->velocity().x, 0, 1e-6f);

    release();
    fire({0, 1});   // straight up: the power gives no push ...
    hold({0.25f, 0});
    head->setVelocity({});
    steps(5);
    EXPECT_NEAR(head->velocity().magnitude(), 0, 1e-5f) << "... and the stick does not steer during it";
}

TEST_F(HammerTest, ARefillingGaugeHoldsTheLegsPushAtZeroAllTheWayToFull) {
    fire({1, 0});
    int guard = 0;
    while (!hammer->zeroAtteintGaz && ++guard < 200) steps(1);
    ASSERT_TRUE(hammer->zeroAtteintGaz) << "the gauge passed 0 and the power ended";
    EXPECT_FALSE(gaz->activeSelf());
    hold({0.25f, 0});
    bool pastTheSwordsThreshold = false;
    while (hammer->zeroAtteintGaz && ++guard < 2000) {
        steps(1);
        if (hammer->zeroAtteintGaz) {
            ASSERT_TRUE(hammer->Powerhit.isZero());
            ASSERT_TRUE(legs[0]->WeaponMoove.isZero());
            pastTheSwordsThreshold |= hammer->Propulsion <= design::kLegsSwingFrom;
        }
    }
    EXPECT_TRUE(pastTheSwordsThreshold) << "where the sword's legs would swing again";
    ASSERT_FALSE(hammer->zeroAtteintGaz);
    steps(1);
    EXPECT_FLOAT_EQ(hammer->Powerhit.x, 0.5f) << "full again: the aim reaches the legs";
    EXPECT_FLOAT_EQ(legs[1]->WeaponMoove.x, 0.5f);
}

} // namespace
