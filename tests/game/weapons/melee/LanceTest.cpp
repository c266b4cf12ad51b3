// The lance's own rules in a small scene (a lance hinged to a weightless free hand): the
// steering with the previous step's direction; the thrust of exactly 70 steps with the rotation
// held, the grip sliding NewAnchorSpeed forward and NewAnchorSpeed / 1.5 back between its
// limits, the push along the aim on forward strokes only and one sound per forward stroke;
// a thrust too slow to reach 0.65 pushes forward to the end; at Cooldown 130 the grip back at
// rest and the rotation free; the band white after the power and in the side's colour when
// ready again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StickFixture.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/melee/Lance.h"

using namespace eng;
using game::Lance;

namespace {

namespace design {
constexpr int kCooldown = 200;
constexpr int kThrustSteps = 70;
constexpr float kStrokeEnd = 0.65f;
constexpr float kRest = -0.1f;
constexpr float kBackSlower = 1.5f;
constexpr float kPush = 5;
} // namespace design

class LanceTest : public testsupport::StickFixture {
protected:
    static constexpr float kSpeed = 400;
    static constexpr float kMass = 0.6f;
    static constexpr float kHandMass = 1.0f;
    Lance* lance = nullptr;
    RigidBody* body = nullptr;
    RigidBody* hand = nullptr;
    HingeJoint* grip = nullptr;
    SpriteRenderer* band = nullptr;

    void build(float anchorSpeed) {
        SceneObject* h = scene().createObject("bout");
        hand = &h->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, kHandMass, 0.0f});
        h->addComponent<CircleCollider>(0.1f);
        SceneObject* o = scene().createObject("Lance1");
        body = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, kMass, 0.0f});
        o->addComponent<BoxCollider>(Vec2{0.26f, 3.6f}).setOffset({0, 1.8f});
        grip = &o->addComponent<HingeJoint>();
        grip->setConnectedBody(hand);
        band = &o->addComponent<SpriteRenderer>(Shape::rect({0.5f, 0.16f}));
        lance = &o->addComponent<Lance>();
        lance->leftJoystick = left;
        lance->speed = kSpeed;
        lance->JointManche = grip;
        lance->NewAnchorSpeed = anchorSpeed;
        lance->ImageIsReady = band;
        scene().commit();
    }
    void thrust(Vec2 aim = {1, 0}) {
        steps(105);
        pushAndRelease(aim);
        ASSERT_EQ(lance->Cooldown, design::kCooldown);
    }
    void still() {
        body->setVelocity({});
        hand->setVelocity({});
    }
    // How far the lance's grip stands ahead of the hand, along the lance.
    float ahead() const { return dot(body->position() - hand->position(), rotate({0, 1}, body->rotation())); }
};

TEST_F(LanceTest, TheStickSteersWithTheDirectionOfTheStepBefore) {
    build(0.1f);
    steps(3);
    hold({0.25f, 0});
    body->setVelocity({});
    steps(1);
    EXPECT_NEAR(body->velocity().x, 0, 1e-5f) << "the first step steers with the direction before it: none";
    steps(1);
    EXPECT_GT(body->velocity().x, 0) << "then with this push";
}

TEST_F(LanceTest, TheGripRestsAtMinusOneTenthFromTheStart) {
    build(0.1f);
    steps(2);
    EXPECT_FLOAT_EQ(lance->anchorY(), design::kRest);
    EXPECT_FLOAT_EQ(grip->anchor().y, -design::kRest) << "forward is down the shaft: the lance points along +y";
}

TEST_F(LanceTest, AThrustOfSeventyStepsStrokesBetweenTheAnchorLimits) {
    constexpr float kStep = 0.1f;
    build(kStep);
    thrust();
    std::vector<float> ys{lance->anchorY()};
    int frozen = 1;
    while (body->constraints() == FreezeRotation && frozen < 200) {
        steps(1);
        ys.push_back(lance->anchorY());
        if (body->constraints() == FreezeRotation) ++frozen;
    }
    EXPECT_EQ(frozen, design::kThrustSteps) << "the rotation held for the 70 steps";
    EXPECT_FLOAT_EQ(ys.back(), design::kRest) << "the grip back at rest at Cooldown 130";
    EXPECT_EQ(lance->Cooldown, 130);
    int turns = 0;
    for (size_t i = 1; i + 1 < ys.size(); ++i) {
        const float d = ys[i] - ys[i - 1];
        EXPECT_TRUE(std::abs(d - kStep) < 1e-4f || std::abs(d + kStep / design::kBackSlower) < 1e-4f)
            << "a forward or a back step of the stroke at " << i << ": " << d;
        EXPECT_LE(ys[i], design::kStrokeEnd + kStep + 1e-4f);
        EXPECT_GE(ys[i], design::kRest - kStep / design::kBackSlower - 1e-4f);
        if (d > 0 && ys[i + 1] < ys[i]) ++turns;
    }
    EXPECT_GE(turns, 3) << "it turns back past 0.65, stroke after stroke";
}

TEST_F(LanceTest, ForwardStrokesPushAlongTheAimAndSendTheLanceForward) {
    build(0.1f);
    thrust({0, 1});
    const float start = ahead();
    // A forward stroke: the push along the aim each step; the grip slides 0.1 down the shaft.
    still();
    steps(1);
    ASSERT_FALSE(lance->AvantArriere);
    EXPECT_GT(body->velocity().y, 0) << "pushed along the aim";
    steps(5);
    EXPECT_NEAR(ahead() - start, 0.6f, 0.1f) << "the lance went forward with the grip's slide";
    int guard = 0;
    while (!lance->AvantArriere && ++guard < 20) steps(1);
    ASSERT_TRUE(lance->AvantArriere) << "past 0.65 it comes back";
    still();
    steps(1);
    EXPECT_LE(body->velocity().y, 1e-4f) << "no push on the way back";
}

TEST_F(LanceTest, EachForwardStrokeHasItsSoundOnce) {
    build(0.1f);
    lance->source = &scene().createObject("SoundEffect")->addComponent<AudioSource>();
    lance->PowerAbility = rt.audio().clip("lance");
    scene().commit();
    const int before = rt.audio().oneShotsPlayed();
    thrust();
    int forwardStrokes = 1;   // the thrust starts with one
    bool back = lance->AvantArriere;
    for (int i = 1; i < design::kThrustSteps; ++i) {
        steps(1);
        if (back && !lance->AvantArriere) ++forwardStrokes;
        back = lance->AvantArriere;
    }
    EXPECT_GE(forwardStrokes, 3);
    EXPECT_EQ(rt.audio().oneShotsPlayed() - before, forwardStrokes);
    EXPECT_EQ(rt.audio().lastClipPlayed(), "lance");
}

TEST_F(LanceTest, AThrustTooSlowToReachTheEndPushesForwardUntilCooldown130) {
    build(0.005f);   // -0.1 + 70 * 0.005 = 0.25: never at 0.65
    thrust({0, 1});
    // The push of a step moves the lance and the hand it holds.
    const float perStep = design::kPush * kSpeed * 0.02f / (kMass + kHandMass) * 0.02f;
    for (int i = 1; i < design::kThrustSteps; ++i) {
        still();
        steps(1);
        ASSERT_FALSE(lance->AvantArriere);
        ASSERT_NEAR(body->velocity().y, perStep, perStep * 0.05f) << "step " << i;
    }
    EXPECT_NEAR(lance->anchorY(), design::kRest + design::kThrustSteps * 0.005f, 1e-4f);
    steps(1);
    EXPECT_EQ(lance->Cooldown, 130);
    EXPECT_FLOAT_EQ(lance->anchorY(), design::kRest);
    EXPECT_EQ(body->constraints(), ConstraintNone);
}

TEST_F(LanceTest, TheBandIsWhiteAfterThePowerAndReadyAfterTheCooldown) {
    build(0.1f);
    steps(2);
    EXPECT_EQ(band->color, game::ready::of(false));
    thrust();
    EXPECT_EQ(band->color, game::ready::White);
    steps(design::kCooldown - 1);
    EXPECT_EQ(band->color, game::ready::White);
    steps(1);
    EXPECT_EQ(band->color, game::ready::of(false));
}

} // namespace
