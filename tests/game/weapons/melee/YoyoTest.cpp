// The yoyo's own rules in a small scene: the power puts its blast at the yoyo, greys the cap
// and freezes the yoyo for exactly the 50 steps in which the stick neither aims nor arms; the
// steering force (speed * 1.2) outside them; the ready colours after the 200 steps; the clash
// brake (1.4 in each of the three steps after a clash, started again by every clash); the
// string following the yoyo and the hand; the knock-back field set at start.
#include <gtest/gtest.h>

#include <string>

#include "StickFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/match/RoundLog.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/melee/Yoyo.h"

using namespace eng;
using game::Yoyo;

namespace {

namespace design {
// Written out as literals, so a changed constant in the weapon fails here. The freeze lies inside
// the cool-down: a power sets Cooldown to 200, and 50 steps later, at 150, the yoyo is free again
// while the other 150 steps still keep it from arming.
constexpr int kCooldown = 200;
constexpr int kFrozenSteps = 50;
constexpr float kSteering = 1.2f;
constexpr float kKnockBack = 1030;
constexpr float kKnockBackRadius = 1.26f;
constexpr Color kCapBlue{0, 0.3f, 1, 1};
constexpr Color kTrailBlue{0, 1, 1, 1};
constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
} // namespace design

// Builds one blue yoyo by hand, with stand-alone objects for the hand and the blast, and leaves it
// unstarted so that each test decides when the first step runs. The body has no gravity, so
// velocity changes come from steering, braking or contact alone.
class YoyoTest : public testsupport::StickFixture {
protected:
    static constexpr float kSpeed = 500;
    static constexpr float kMass = 0.5f;
    Yoyo* yoyo = nullptr;
    RigidBody* body = nullptr;
    SceneObject* hand = nullptr;
    SceneObject* looks = nullptr;
    SceneObject* blast = nullptr;
    SpriteRenderer* cap = nullptr;
    ParticleSystem* trail = nullptr;
    LineRenderer* string = nullptr;
    PointEffector* field = nullptr;
    CircleCollider* area = nullptr;

    void SetUp() override {
        StickFixture::SetUp();
        hand = scene().createObject("bout");
        hand->transform().setPosition({0, 2, 0});
        SceneObject* o = scene().createObject("Yoyo1");
        o->setLayer(game::layers::BlueWeapon);
        o->transform().setPosition({1, 0, 0});
        body = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, kMass, 0.0f});
        o->addComponent<CircleCollider>(0.45f);
        cap = &o->addComponent<SpriteRenderer>(Shape::circle(0.3f));
        trail = &o->addComponent<ParticleSystem>();
        // White at zero alpha: the start test reads this alpha back after the weapon has coloured
        // the trail.
        trail->endColor = Color::white().withAlpha(0);
        string = &o->addComponent<LineRenderer>();
        string->points = {{0, 0, 0}, {0, 0, 0}};
        looks = scene().createObject("Explosion Yoyo", o);
        looks->setActive(false);
        // Unlike the looks, the blast is no child of the yoyo and starts far off at (-5, -5), so
        // it is found at the yoyo only if the power moved it there.
        blast = scene().createObject("Explosion Yoyo Collider");
        blast->transform().setPosition({-5, -5, 0});
        // A radius of 0.5 differs from the 1.26 expected after the start, which shows that the
        // weapon sets it.
        area = &blast->addComponent<CircleCollider>(0.5f);
        area->setTrigger(true);
        field = &blast->addComponent<PointEffector>();
        blast->setActive(false);
        yoyo = &o->addComponent<Yoyo>();
        yoyo->leftJoystick = left;
        yoyo->Bras = hand;
        yoyo->speed = kSpeed;
        yoyo->TrailYOYO = trail;
        yoyo->ExplosionYoyo = looks;
        yoyo->ExplosionYoyoCollider = blast;
        yoyo->filDuYoyo = string;
        yoyo->ImageIsReady = cap;
        yoyo->KnockBack = field;
        yoyo->KnockBackTaille = area;
        // The references must be wired before this commit and the first step, since the yoyo sets
        // up its field and colours from them when it starts.
        scene().commit();
    }
    // More than 100 steps in, pushed and let go: the power goes off in the release step.
    void fire(Vec2 aim = {1, 0}) {
        steps(105);
        pushAndRelease(aim);
        ASSERT_EQ(yoyo->Cooldown, design::kCooldown);
    }
    // A still, weapon-tagged block the yoyo runs into.
    SceneObject& blade(Vec2 at) {
        // Static, so the hit does not push it away. At x = 3 its near face is at 2.9; the yoyo,
        // 0.45 in radius, touches it with its centre near 2.45.
        SceneObject* o = scene().createObject("Sword2");
        o->setTag(game::tags::Weapon);
        o->setLayer(game::layers::RedWeapon);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
        o->addComponent<BoxCollider>(Vec2{0.2f, 3});
        scene().commit();
        return *o;
    }
};

TEST_F(YoyoTest, StartSetsTheKnockBackFieldAndShowsItReady) {
    steps(1);
    EXPECT_FLOAT_EQ(field->forceMagnitude, design::kKnockBack);
    EXPECT_FLOAT_EQ(area->radius(), design::kKnockBackRadius);
    EXPECT_EQ(cap->color, design::kCapBlue);
    EXPECT_EQ(trail->startColor, design::kTrailBlue);
    EXPECT_FLOAT_EQ(trail->endColor.a, 0) << "the trail still fades as it was made to";
}

TEST_F(YoyoTest, ThePowerPutsItsBlastAtTheYoyoAndGreysTheCap) {
    // Spelled out instead of calling fire(), because the yoyo has to be moved between the push and
    // the release: the blast belongs where the yoyo is when the power goes off, not where it was
    // aimed.
    steps(105);
    hold({0.25f, 0});
    steps(3);
    body->transform().setPosition({2, 1, 0});
    release();
    steps(1);
    ASSERT_EQ(yoyo->Cooldown, design::kCooldown);
    EXPECT_EQ(yoyo->yoyoPower, 30);
    EXPECT_TRUE(looks->activeSelf());
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_NEAR(distance(blast->transform().position().xy(), body->position()), 0, 1e-4f);
    EXPECT_EQ(cap->color, design::kGrey);
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
}

TEST_F(YoyoTest, FrozenForFiftyStepsInWhichTheStickNeitherAimsNorArms) {
    fire({1, 0});
    // Held up after a power aimed right, so a stick read too early would show as a change in
    // YoyoPower.
    hold({0, 0.25f});
    int frozen = 0;   // steps that ended with the yoyo frozen, the one that fired first
    // The release step already ended frozen and counts as the first, so 49 more frozen steps make
    // 50. The bound of 100 lets a yoyo that never thaws fail the count instead of looping forever.
    while (body->constraints() == FreezeAll && frozen < 100) {
        ++frozen;
        EXPECT_TRUE(body->velocity().isZero());
        EXPECT_FLOAT_EQ(yoyo->YoyoPower.x, 1) << "the power vector is kept";
        EXPECT_FALSE(yoyo->PowerhitReady) << "and nothing arms";
        steps(1);
    }
    EXPECT_EQ(frozen, design::kFrozenSteps);
    EXPECT_EQ(body->constraints(), ConstraintNone) << "free after them";
    EXPECT_GT(body->velocity().y, 0) << "and steered by the held stick at once";
    EXPECT_FLOAT_EQ(yoyo->YoyoPower.x, 1) << "the stick aims again one step later (Cooldown 150 still skips)";
    steps(1);
    EXPECT_FLOAT_EQ(yoyo->YoyoPower.y, 1);
    EXPECT_FALSE(yoyo->PowerhitReady) << "but arms only once the 200 steps are over";
}

TEST_F(YoyoTest, TheStickSteersTheYoyoWithSpeedTimesOnePointTwo) {
    steps(3);
    body->setVelocity({});
    hold({-0.25f, 0});
    steps(1);
    // The force is 500 * 1.2 * 0.02 = 12; over a mass of 0.5 for one step of 0.02 s it gives 0.48,
    // to the left.
    EXPECT_NEAR(body->velocity().x, -kSpeed * design::kSteering * 0.02f / kMass * 0.02f, 1e-4f);
}

TEST_F(YoyoTest, TheCapAndTrailTurnReadyAfterTheCooldown) {
    fire();
    // White is not the ready colour, so it marks whether the weapon has written to the trail
    // during the cool-down.
    trail->startColor = Color::white();
    steps(design::kCooldown - 1);
    EXPECT_EQ(cap->color, design::kGrey);
    EXPECT_EQ(trail->startColor, Color::white()) << "the trail is coloured only while ready";
    steps(1);
    EXPECT_EQ(cap->color, design::kCapBlue);
    EXPECT_EQ(trail->startColor, design::kTrailBlue);
}

TEST_F(YoyoTest, AClashBrakesAtOnceAndInEachOfTheNextThreeSteps) {
    blade({3, 0});
    steps(2);
    // At 20 the yoyo covers 0.4 a step and has about 1.45 to go, so the clash comes after about
    // four steps, well inside the guard of 30.
    body->setVelocity({20, 0});
    int guard = 0;
    while (yoyo->stopCounter == 0 && ++guard < 30) steps(1);
    ASSERT_EQ(yoyo->stopCounter, 3) << "the clash was felt";
    for (int left = 2; left >= 0; --left) {
        // Set anew before each step and pointing away from the blade, so each step shows one brake
        // by itself: 5 / 1.4 is about 3.57, against 5 unbraked or 2.55 if braked twice.
        body->setVelocity({-5, 0});
        steps(1);
        EXPECT_EQ(yoyo->stopCounter, left);
        EXPECT_NEAR(body->velocity().x, -5 / 1.4f, 0.05f) << "braked by 1.4, " << left << " left";
    }
    body->setVelocity({-5, 0});
    steps(1);
    EXPECT_NEAR(body->velocity().x, -5, 0.05f) << "three steps, no more";
}

TEST_F(YoyoTest, ASecondClashInTheBrakeStartsItAgain) {
    SceneObject& sword = blade({3, 0});
    steps(2);
    body->setVelocity({20, 0});
    int guard = 0;
    while (yoyo->stopCounter == 0 && ++guard < 30) steps(1);
    ASSERT_EQ(yoyo->stopCounter, 3);
    // The blade leaves and comes back against the yoyo: a second clash, one step of the first
    // brake still to come.
    sword.setActive(false);
    // With the blade gone no new clash can occur, so this step only counts down from 3 to 2.
    steps(1);
    ASSERT_EQ(yoyo->stopCounter, 2);
    sword.setActive(true);
    body->setVelocity({5, 0});
    steps(1);
    // A restart, not a sum: the counter is back at 3, neither counted down further from 2 nor
    // raised above 3.
    EXPECT_EQ(yoyo->stopCounter, 3) << "three steps of brake from the second clash";
    for (int left = 2; left >= 0; --left) {
        body->setVelocity({-5, 0});
        steps(1);
        EXPECT_NEAR(body->velocity().x, -5 / 1.4f, 0.05f) << left << " left";
    }
}

TEST_F(YoyoTest, TheStringRunsFromTheYoyoToTheHandAfterTheyMoved) {
    // The first frame runs with both ends at their starting places. Moving them afterwards means a
    // string laid only once, at the start, would fail the checks below.
    rt.frame(0.02f);
    body->transform().setPosition({3, -1, 0});
    hand->transform().setPosition({-1, 4, 0});
    rt.frame(0.02f);
    EXPECT_NEAR(distance(string->getPosition(0).xy(), body->position()), 0, 1e-4f);
    EXPECT_NEAR(distance(string->getPosition(1).xy(), Vec2{-1, 4}), 0, 1e-4f);
}

} // namespace
