// The whip on its own: the target at the arm plus the raw stick * 40 (the AI's direction at
// full reach), the cube-law spring with its reach (finite however far the tip is), the direct
// push, the tip pulled back to a resting arm, the brake after a clash and only after one, the
// tip's hold, the ready colours after the cool-down, the rope after the frame's physics (past
// its fourth point on the arm, never at the world's origin), and the crack.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/weapons/melee/WhipCrack.h"
#include "game/weapons/melee/fouet.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"

namespace names = game::names;
namespace tags = game::tags;

using namespace eng;
using game::fouet;

namespace {

// The whip's numbers as the design gives them.
namespace design {
constexpr float kReach = 40;             // target = arm + raw stick * 40
constexpr float kFullStick = 0.25f;
constexpr float kClashBrake = 1.3f;
constexpr float kStepBrake = 1.4f;
constexpr int kBrakeSteps = 3;
constexpr float kKnockBackForce = 1030;
constexpr float kKnockBackRadius = 1.26f;
const Color kTrailBlue{0, 1, 1, 1}, kTrailRed{1, 1, 0, 1};
const Color kSignBlue{0, 0.3f, 1, 1}, kSignRed{1, 0.3f, 0, 1};
} // namespace design

class FouetTest : public testsupport::GameTest {
protected:
    static constexpr float kMass = 0.35f;
    static constexpr float kSpeed = 1200;
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;
    game::PlayerDirection* redDriver = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* target = nullptr;
    SceneObject* tip = nullptr;
    RigidBody* rb = nullptr;
    LineRenderer* rope = nullptr;
    ParticleSystem* trail = nullptr;
    SpriteRenderer* sign = nullptr;
    PointEffector* field = nullptr;
    CircleCollider* area = nullptr;
    fouet* whip = nullptr;
    const Color unready{0.5f, 0.5f, 0.5f, 1};

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;   // two players: blue reads the left stick, red the right one
        left = &scene().createObject(names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(names::RightJoystick)->addComponent<game::RightJoystick>();
        redDriver = &scene().createObject(names::Red.armTip)->addComponent<game::PlayerDirection>();
        redDriver->setEnabled(false);   // its fields are set by hand here
        arm = scene().createObject("Bras");
        arm->transform().setPosition({2, 3, 0});
        target = scene().createObject("Cible");
        scene().commit();
    }
    // The tip at `at` (no gravity, no drag unless asked), its rope of `ropePoints`, trail, sign
    // and knock-back field.
    void build(Vec2 at = {2, 3}, int ropePoints = 4, bool red = false, float drag = 0) {
        tip = scene().createObject(red ? "Fouet2" : "Fouet1");
        tip->setTag(tags::Weapon);
        tip->transform().setPosition({at.x, at.y, 0});
        RigidBody::Def def{BodyType::Dynamic, kMass, 0.0f};
        def.linearDrag = drag;
        rb = &tip->addComponent<RigidBody>(def);
        tip->addComponent<CircleCollider>(0.28f);
        rope = &tip->addComponent<LineRenderer>();
        rope->setPositionCount(ropePoints);
        sign = &tip->addComponent<SpriteRenderer>(Shape::circle(0.2f), unready);
        SceneObject* t = scene().createObject("Trail", tip);
        trail = &t->addComponent<ParticleSystem>();
        trail->startColor = unready;
        SceneObject* kb = scene().createObject("KnockBack", tip);
        area = &kb->addComponent<CircleCollider>(0.5f);
        area->setTrigger(true);
        field = &kb->addComponent<PointEffector>();
        kb->setActive(false);
        whip = &tip->addComponent<fouet>();
        whip->PlayerOneOrTwo = red;
        whip->IsBlue = !red;
        whip->leftJoystick = left;
        whip->rightJoystick = right;
        whip->Bras = arm;
        whip->speed = kSpeed;
        whip->YOYO = t;
        whip->filDuYoyo = rope;
        whip->ImageIsReady = sign;
        whip->KnockBack = field;
        whip->KnockBackTaille = area;
        whip->PositionCible = &target->transform();
        scene().commit();
    }
    void hold(game::StickBase* stick, Vec2 v) {
        stick->inputVector = {v.x, v.y, 0};
        stick->IsTouching = true;
    }
    Vec2 tipToArm() const { return tip->transform().position().xy() - arm->transform().position().xy(); }
    static Collision contactWith(SceneObject& other) {
        Collision c;
        c.gameObject = &other;
        return c;
    }
};

} // namespace

TEST_F(FouetTest, StartSetsTheFieldAndReadsTheRopesPointCount) {
    build({2, 3}, 6);
    steps(1);
    EXPECT_FLOAT_EQ(field->forceMagnitude, design::kKnockBackForce);
    EXPECT_FLOAT_EQ(area->radius(), design::kKnockBackRadius);
    EXPECT_EQ(whip->nbFilCoin, 6);
    EXPECT_EQ(whip->rb, rb) << "the tip's own body";
}

// The target is the arm plus the raw stick vector * 40, not normalised: at rest on the arm, a
// full stick 10 units out, the AI's direction like a full stick.
struct TargetCase {
    const char* name;
    bool red, ai;
    Vec2 input;      // the side's stick, or the AI's direction
    Vec2 offset;     // from the arm
};

class FouetTarget : public FouetTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(FouetTarget, SitsAtTheArmPlusTheRawStickTimesForty) {
    const TargetCase& c = GetParam();
    build({2, 3}, 4, c.red);
    if (c.ai) {
        redDriver->AI = true;
        redDriver->direction = c.input;
    } else {
        hold(c.red ? static_cast<game::StickBase*>(right) : left, c.input);
    }
    steps(1);
    const Vec2 at = target->transform().position().xy() - arm->transform().position().xy();
    EXPECT_NEAR(at.x, c.offset.x, 1e-4f);
    EXPECT_NEAR(at.y, c.offset.y, 1e-4f);
    EXPECT_EQ(whip->YoyoMoove, c.ai ? c.input * design::kFullStick : c.input) << "the raw vector, not normalised";
}

INSTANTIATE_TEST_SUITE_P(
    Whip, FouetTarget,
    ::testing::Values(TargetCase{"StickAtRest", false, false, {0, 0}, {0, 0}},
                      TargetCase{"FullStickRight", false, false, {design::kFullStick, 0}, {10, 0}},
                      TargetCase{"HalfStickDownLeft", false, false, {-0.1f, -0.05f}, {-4, -2}},
                      TargetCase{"RedPlayer", true, false, {0, design::kFullStick}, {0, 10}},
                      TargetCase{"RedAi", true, true, {-1, 0}, {-10, 0}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(FouetTest, TheSpringGrowsWithTheCubeOfTheDistanceUpToItsReach) {
    build();
    steps(1);
    const float dt = 0.02f;
    // The design's d * |d|^2 * dt within the reach: weak close to the target, strong far from it.
    for (float d : {0.5f, 1.0f, 2.0f, 4.0f, 8.0f, whip->springReach}) {
        SCOPED_TRACE(d);
        const Vec2 f = whip->springForce({0, -d, 0});
        EXPECT_NEAR(f.y, -d * d * d * dt, 1e-3f * d * d * d);
        EXPECT_FLOAT_EQ(f.x, 0);
    }
    EXPECT_NEAR(whip->springForce({2, 0, 0}).magnitude() / whip->springForce({1, 0, 0}).magnitude(), 8, 1e-4f);
    // Beyond the reach the pull is the reach's, along the offset, and finite however far.
    const float atReach = whip->springReach * whip->springReach * whip->springReach * dt;
    for (float d : {whip->springReach * 2, 1e3f, 1e15f, 1e30f}) {
        SCOPED_TRACE(d);
        const Vec2 f = whip->springForce({d * 0.6f, d * 0.8f, 0});
        ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.y));
        EXPECT_NEAR(f.magnitude(), atReach, atReach * 1e-4f);
        EXPECT_NEAR(f.x / f.magnitude(), 0.6f, 1e-4f);
    }
    EXPECT_EQ(whip->springForce({0, 0, 0}), Vec2{}) << "no pull on the target";
}

// A tip lost far out in the void (a fighter flung off while the tip stayed caught): the cube of
// its distance is no number, and without the reach its position turns to NaN in one step.
TEST_F(FouetTest, ATipFarOutComesBackWithEveryPositionFinite) {
    build({1e15f, 3});
    float last = tipToArm().magnitude();
    for (int i = 0; i < 50; ++i) {
        steps(1);
        const Vec2 p = tip->transform().position().xy();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "step " << i;
        EXPECT_LE(tipToArm().magnitude(), last) << "pulled back towards the arm";
        last = tipToArm().magnitude();
    }
}

TEST_F(FouetTest, WithTheStickAtRestTheTipIsPulledBackToTheArm) {
    build({8, 3}, 4, false, 1.5f);
    float start = tipToArm().magnitude();
    steps(400);
    EXPECT_LT(tipToArm().magnitude(), 1.0f) << "from " << start;
}

// With the target on the tip the spring does nothing: what moves the tip is the direct push,
// YoyoMoove * speed * step length.
TEST_F(FouetTest, TheDirectPushIsTheRawStickTimesSpeed) {
    const Vec2 stick{design::kFullStick, 0};
    arm->transform().setPosition({2 - stick.x * design::kReach, 3, 0});
    build({2, 3});
    hold(left, stick);
    steps(1);
    const float dt = 0.02f;
    EXPECT_NEAR(rb->velocity().x, stick.x * kSpeed * dt / kMass * dt, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-5f);
}

// A clash divides the tip's speed by 1.3 at once and by 1.4 in each of the next three steps;
// contacts with anything that is not a weapon brake nothing.
struct BrakeCase {
    const char* tag;
    bool brakes;
};

class FouetBrake : public FouetTest, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(FouetBrake, OnlyAWeaponBrakesTheTip) {
    build();
    whip->PositionCible = nullptr;   // no spring: only the brake changes the speed
    whip->speed = 0;
    steps(1);
    SceneObject* other = scene().createObject("Other");
    other->setTag(GetParam().tag);
    rb->setVelocity({10, 0});
    whip->onCollisionEnter(contactWith(*other));
    float expected = GetParam().brakes ? 10 / design::kClashBrake : 10;
    EXPECT_NEAR(rb->velocity().x, expected, 1e-4f);
    for (int i = 0; i < design::kBrakeSteps + 2; ++i) {
        steps(1);
        if (GetParam().brakes && i < design::kBrakeSteps) expected /= design::kStepBrake;
        EXPECT_NEAR(rb->velocity().x, expected, 1e-3f) << "step " << i;
    }
    EXPECT_EQ(whip->stopCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(Whip, FouetBrake,
                         ::testing::Values(BrakeCase{tags::Weapon, true}, BrakeCase{tags::Limb, false},
                                           BrakeCase{tags::Head, false}, BrakeCase{tags::WeakPoint, false},
                                           BrakeCase{tags::Ground, false}),
                         [](const auto& c) { return testsupport::caseName(c.param.tag); });

TEST_F(FouetTest, ASecondClashStartsTheThreeStepBrakeAgain) {
    build();
    whip->PositionCible = nullptr;
    steps(1);
    SceneObject* blade = scene().createObject("Blade");
    blade->setTag(tags::Weapon);
    whip->onCollisionEnter(contactWith(*blade));
    steps(2);
    EXPECT_EQ(whip->stopCounter, 1);
    whip->onCollisionEnter(contactWith(*blade));
    EXPECT_EQ(whip->stopCounter, design::kBrakeSteps);
}

TEST_F(FouetTest, TheTipsConstraintsAreLeftAloneWhileYoyoPowerLasts) {
    build();
    whip->yoyoPower = 3;
    rb->setConstraints(FreezeAll);
    steps(2);   // yoyoPower 2, 1
    EXPECT_EQ(rb->constraints(), unsigned(FreezeAll));
    steps(1);   // 0
    EXPECT_EQ(rb->constraints(), unsigned(ConstraintNone));
    rb->setConstraints(FreezeRotation);
    steps(1);
    EXPECT_EQ(rb->constraints(), unsigned(ConstraintNone)) << "cleared in every step after";
}

// The trail and the ready sign keep their own colours during the cool-down and take the side's
// once it has run out.
class FouetReady : public FouetTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FouetReady, TheSidesColoursOnceTheCoolDownHasRunOut) {
    const bool red = GetParam();
    build({2, 3}, 4, red);
    whip->Cooldown = 5;
    steps(4);
    EXPECT_EQ(sign->color, unready);
    EXPECT_EQ(trail->startColor, unready);
    steps(1);
    EXPECT_EQ(sign->color, red ? design::kSignRed : design::kSignBlue);
    EXPECT_EQ(trail->startColor, red ? design::kTrailRed : design::kTrailBlue);
    EXPECT_EQ(whip->TrailYOYO, trail) << "looked up on its object";
}

INSTANTIATE_TEST_SUITE_P(Whip, FouetReady, ::testing::Bool(),
                         [](const auto& c) { return std::string(c.param ? "Red" : "Blue"); });

// After the frame's physics: the tip, the middle twice, the arm; a rope of more points has them
// on the arm (at the world's origin they would draw a line across the arena), one of fewer is
// given the four.
class FouetRope : public FouetTest, public ::testing::WithParamInterface<int> {};

TEST_P(FouetRope, FollowsTheTipAndTheArmAfterThePhysics) {
    build({6, 1}, GetParam());
    hold(left, {design::kFullStick, 0});
    steps(3);
    const Vec3 t = tip->transform().position();
    const Vec3 a = arm->transform().position();
    ASSERT_EQ(rope->positionCount(), std::max(GetParam(), 4));
    EXPECT_EQ(rope->getPosition(0), t) << "where the step left the tip";
    EXPECT_EQ(rope->getPosition(1), (t + a) * 0.5f);
    EXPECT_EQ(rope->getPosition(2), (t + a) * 0.5f);
    for (int i = 3; i < rope->positionCount(); ++i) EXPECT_EQ(rope->getPosition(i), a) << "point " << i;
}

INSTANTIATE_TEST_SUITE_P(Whip, FouetRope, ::testing::Values(2, 4, 6, 9),
                         [](const auto& c) { return std::to_string(c.param) + "Points"; });

// The crack: a flash at the tip and its sound when the tip's speed against the arm rises past
// the crack speed while the whip is ready; one crack a swing, and none before the re-arm.
class WhipCrackTest : public FouetTest {
protected:
    game::WhipCrack* crack = nullptr;
    SceneObject* flash = nullptr;
    RigidBody* armBody = nullptr;

    void SetUp() override {
        FouetTest::SetUp();
        armBody = &arm->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic, 1, 0});
        build();
        whip->PositionCible = nullptr;   // the test sets the tip's speed
        whip->speed = 0;
        flash = scene().createObject("Claque");
        flash->addComponent<Lifetime>(6);
        flash->setActive(false);
        crack = &tip->addComponent<game::WhipCrack>();
        crack->whip = whip;
        crack->crackSpeed = 20;
        crack->rearmSteps = 10;
        crack->flash = flash;
        scene().commit();
    }
    void fly(Vec2 v, int n) {
        for (int i = 0; i < n; ++i) {
            rb->setVelocity(v);
            steps(1);
        }
    }
};

TEST_F(WhipCrackTest, ASwingPastTheCrackSpeedCracksOnceAtTheTip) {
    fly({5, 0}, 3);
    EXPECT_EQ(crack->cracks, 0) << "slow";
    const Vec3 before = tip->transform().position();
    fly({0, 25}, 1);
    EXPECT_EQ(crack->cracks, 1);
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_EQ(flash->transform().position(), before) << "put out where the tip was when it cracked";
    fly({0, 25}, 1);
    EXPECT_NEAR(flash->transform().up().y, 1, 1e-3f) << "pointing along the flight";
    fly({0, 25}, 8);
    EXPECT_EQ(crack->cracks, 1) << "one crack a swing";
    EXPECT_FALSE(flash->activeSelf()) << "the flash ends by its lifetime";
    fly({5, 0}, 2);
    fly({-25, 0}, 2);
    EXPECT_EQ(crack->cracks, 2) << "the next swing cracks again";
}

TEST_F(WhipCrackTest, NoCrackBeforeTheWhipIsReadyNorBeforeTheReArm) {
    whip->Cooldown = 20;
    fly({0, 25}, 2);
    EXPECT_EQ(crack->cracks, 0) << "not ready";
    fly({0, 0}, 20);
    fly({0, 25}, 2);
    ASSERT_EQ(crack->cracks, 1);
    fly({0, 0}, 2);
    fly({0, 25}, 2);
    EXPECT_EQ(crack->cracks, 1) << "within the re-arm";
}

TEST_F(WhipCrackTest, TheArmsOwnSpeedIsNoCrack) {
    for (int i = 0; i < 4; ++i) {
        armBody->setVelocity({30, 0});
        rb->setVelocity({30, 0});
        steps(1);
    }
    EXPECT_EQ(crack->cracks, 0) << "the whole fighter flying is not the tip snapping";
}
