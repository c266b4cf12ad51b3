// The grappling hook in a small scene: the throw along the last aim on its rope, the stow 58
// steps after a throw that anchors nowhere, the pull count from the rope's length (halves to the
// even neighbour), the anchors by tag and layer, the pull of the arm along the rope with its
// boundaries (no stow at exactly 2 units, no reel at exactly 5), the return on an untagged
// contact; and the mended faults: no throw by itself after a stow, the hook's drag given back,
// no anchoring while stowed, a pull of zero length that keeps every position a number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/match/RoundLog.h"
#include "game/weapons/space/grappin.h"
#include "LineWeaponFixture.h"

using namespace eng;
using game::grappin;
namespace layers = game::layers;

namespace {

// The design's numbers (not the code's constants, so a wrong constant fails here).
namespace design {
constexpr int kFlightSteps = 58;      // a hook that meets nothing is stowed in the 58th step after the throw
constexpr float kThrow = 1.2f;        // impulse Power * shoot * 1.2
constexpr int kAnchorReturn = 200;
constexpr float kAnchorDrag = 100, kAnchorAngularDrag = 50;
constexpr float kFlightDrag = 0, kFlightAngularDrag = 1;
} // namespace design

class GrappinTest : public linetest::LineWeaponTest {
protected:
    static constexpr float kSpeed = -15, kShoot = 10, kManiment = 200;
    static constexpr float kHeldDrag = 0.3f, kHeldAngularDrag = 1.5f;
    static constexpr float kMass = 0.45f;
    grappin* hook = nullptr;
    SceneObject* hookObject = nullptr;
    RigidBody* hookBody = nullptr;
    SceneObject* resting = nullptr;
    SceneObject* flying = nullptr;
    LineRenderer* rope = nullptr;
    SceneObject* wall = nullptr;

    void build(Vec2 at = {0, 0}) {
        hookObject = body("Grappin1", at, kMass, {0.16f, 1.0f});
        hookObject->setTag(game::tags::Weapon);
        hookBody = hookObject->getComponent<RigidBody>();
        hookBody->setLinearDrag(kHeldDrag);
        hookBody->setAngularDrag(kHeldAngularDrag);
        resting = look("Grab Static", {0.6f, 0.6f});
        flying = look("Grab Shoot", {1.2f, 0.7f});
        SceneObject* ropeObject = scene().createObject("Fil Du Grappin", hookObject);
        rope = &ropeObject->addComponent<LineRenderer>();
        rope->points = {{}, {}};
        ropeObject->setActive(false);
        hook = &hookObject->addComponent<grappin>();
        hook->leftJoystick = left;
        hook->bras = arm;
        hook->filDuGrappin = rope;
        hook->speed = kSpeed;
        hook->shoot = kShoot;
        hook->maniment = kManiment;
        hook->GrabStatic = resting;
        hook->GrabShoot = flying;
        wall = block("Mur", {100, 0}, {1, 20}, game::tags::Wall, layers::Ground);
        scene().commit();
        steps(1);
    }
    SceneObject* look(const char* name, Vec2 size) {
        SceneObject* o = scene().createObject(name, hookObject);
        o->transform().setLocalPosition({0, 1.4f, 0});
        o->addComponent<BoxCollider>(size);
        o->addComponent<SpriteRenderer>(Shape::rect(size));
        return o;
    }
    static bool shown(const SceneObject* o) { return o->getComponent<SpriteRenderer>()->enabled(); }
    static bool solid(const SceneObject* o) { return o->getComponent<Collider>()->enabled(); }
    bool ropeOut() const { return rope->gameObject()->activeSelf(); }

    // More than 100 steps in, a push to the right and its release: the throw. Returns the
    // hook's change of velocity in the release step.
    Vec2 throwRight() {
        steps(110);
        hold({1, 0});
        steps(2);
        const Vec2 before = hookBody->velocity();
        release();
        steps(1);
        EXPECT_FALSE(hook->isGrab) << "thrown";
        return hookBody->velocity() - before;
    }
    // The hook thrown and caught at `hookAt` with the arm at `armAt`, both at rest: a pull under way.
    void pullFrom(Vec2 hookAt, Vec2 armAt) {
        throwRight();
        hookObject->transform().setPosition({hookAt.x, hookAt.y, 0});
        hookBody->setVelocity({});
        placeArm(armAt);
        hook->Distance = distance(hookAt, armAt);
        hook->onCollisionEnter(touching(*wall));
        ASSERT_GT(hook->GrabCount, 0) << "pulling";
    }
};

} // namespace

TEST_F(GrappinTest, AThrowFliesTheHookAlongTheLastAimOnItsRopeWithItsFlyingClaw) {
    build();
    EXPECT_TRUE(hook->isGrab);
    EXPECT_FALSE(ropeOut()) << "the rope is rolled up at start";
    EXPECT_FALSE(shown(flying));
    EXPECT_FALSE(solid(flying));
    const Vec2 thrown = throwRight();
    EXPECT_NEAR(thrown.x, kShoot * design::kThrow / kMass, 1e-3f) << "Power * shoot * 1.2";
    EXPECT_NEAR(thrown.y, 0, 1e-4f);
    EXPECT_TRUE(ropeOut());
    EXPECT_TRUE(shown(flying));
    EXPECT_TRUE(solid(flying));
    EXPECT_FALSE(shown(resting));
    EXPECT_FALSE(solid(resting));
    EXPECT_FLOAT_EQ(hookBody->linearDrag(), design::kFlightDrag);
    EXPECT_FLOAT_EQ(hookBody->angularDrag(), design::kFlightAngularDrag);
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
    steps(1);
    EXPECT_EQ(rope->getPosition(0).xy(), hookObject->transform().position().xy()) << "the rope runs from the hook ...";
    EXPECT_EQ(rope->getPosition(1).xy(), armAt()) << "... to the arm";
    EXPECT_FLOAT_EQ(rope->getPosition(0).z, -2);
}

TEST_F(GrappinTest, AHookThatMeetsNothingIsStowedInThe58thStepAfterTheThrow) {
    build();
    throwRight();
    int flown = 0;
    while (!hook->isGrab && flown < 100) {
        steps(1);
        ++flown;
    }
    EXPECT_EQ(flown, design::kFlightSteps);
    EXPECT_FALSE(ropeOut());
    EXPECT_TRUE(shown(resting));
    EXPECT_TRUE(solid(resting));
    EXPECT_FALSE(shown(flying));
    EXPECT_FALSE(solid(flying));
}

// The pull counts 100 steps a unit of rope, the length rounded with halves to the even neighbour.
struct PullCountCase {
    const char* name;
    float distance;
    int count;
};

class GrappinPullCount : public GrappinTest, public ::testing::WithParamInterface<PullCountCase> {};

TEST_P(GrappinPullCount, AnAnchoringCountsThePullFromTheRopesLength) {
    build();
    throwRight();
    hook->Distance = GetParam().distance;
    hook->onCollisionEnter(touching(*wall));
    EXPECT_EQ(hook->GrabCount, GetParam().count);
    EXPECT_EQ(hook->timeGrab, design::kAnchorReturn);
    EXPECT_FLOAT_EQ(hookBody->linearDrag(), design::kAnchorDrag) << "the hook is held where it bit";
    EXPECT_FLOAT_EQ(hookBody->angularDrag(), design::kAnchorAngularDrag);
}

INSTANTIATE_TEST_SUITE_P(Design, GrappinPullCount,
                         ::testing::Values(PullCountCase{"TwoAndAHalfGoesDown", 2.5f, 200},
                                           PullCountCase{"ThreeAndAHalfGoesUp", 3.5f, 400},
                                           PullCountCase{"SixUnits", 6.0f, 600},
                                           PullCountCase{"JustOverSixAndAHalf", 6.51f, 700}),
                         linetest::ByName());

// What the hook bites on: walls, floors, bounce surfaces, weapons and the side tags, and the
// fighters' layers whatever their tag; an untagged body part bites and sends the hook back.
struct AnchorCase {
    const char* name;
    const char* tag;
    int layer;
    bool anchors;
    bool sendsBack;
};

class GrappinAnchor : public GrappinTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(GrappinAnchor, OnlyAnchorsHoldTheHook) {
    build();
    throwRight();
    SceneObject* other = block("Other", {0, -20}, {1, 1}, GetParam().tag, GetParam().layer);
    scene().commit();
    hook->Distance = 4;
    const int before = hook->GrabCount;
    hook->onCollisionEnter(touching(*other));
    EXPECT_EQ(hook->GrabCount > 0, GetParam().anchors && !GetParam().sendsBack) << "a pull under way";
    EXPECT_EQ(hook->timeGrab == design::kAnchorReturn, GetParam().anchors);
    EXPECT_EQ(hook->isGrab, GetParam().sendsBack);
    if (!GetParam().anchors && !GetParam().sendsBack) {
        EXPECT_EQ(hook->GrabCount, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Design, GrappinAnchor,
                         ::testing::Values(AnchorCase{"Wall", "mur", layers::Ground, true, false},
                                           AnchorCase{"Bounce", "rebond", 9, true, false},
                                           AnchorCase{"Ground", "sol", layers::Ground, true, false},
                                           AnchorCase{"Weapon", "arme", layers::RedWeapon, true, false},
                                           AnchorCase{"BlueTag", "blue", 0, true, false},
                                           AnchorCase{"RedTag", "red", 0, true, false},
                                           AnchorCase{"RedLimb", "membre", layers::RedParts, true, false},
                                           AnchorCase{"BlueHead", "tete", layers::BlueParts, true, false},
                                           AnchorCase{"CatchableLayer", "membre", layers::Catchable, true, false},
                                           AnchorCase{"UntaggedBodyPart", "Untagged", layers::RedParts, true, true},
                                           AnchorCase{"UntaggedSpikes", "Untagged", layers::Ground, false, true},
                                           AnchorCase{"OtherTag", "efface", 0, false, false}),
                         linetest::ByName());

TEST_F(GrappinTest, ASecondAnchoringRestartsTheReturnTimerButNotThePull) {
    build();
    pullFrom({20, 0}, {0, 0});
    steps(10);
    const int pullLeft = hook->GrabCount;
    ASSERT_FALSE(hook->isGrab) << "still pulling";
    ASSERT_LT(hook->timeGrab, design::kAnchorReturn);
    hook->Distance = 7;
    hook->onCollisionEnter(touching(*wall));
    EXPECT_EQ(hook->timeGrab, design::kAnchorReturn);
    EXPECT_EQ(hook->GrabCount, pullLeft);
}

TEST_F(GrappinTest, ThePullDragsTheArmAlongTheRopeBySpeedTimesTheLogOfItsLength) {
    build();
    pullFrom({8, 3}, {0, 0});
    for (int i = 0; i < 5; ++i) {
        const Vec2 arm0 = armAt(), hook0 = hookObject->transform().position().xy();
        const float d = distance(arm0, hook0);
        steps(1);
        const Vec2 expected = arm0 + (hook0 - arm0).normalized() * (-kSpeed * std::log(d) * 0.02f);
        EXPECT_NEAR(armAt().x, expected.x, 1e-4f) << "step " << i;
        EXPECT_NEAR(armAt().y, expected.y, 1e-4f) << "step " << i;
    }
    int pulled = 0;
    while (!hook->isGrab && pulled < 100) {
        steps(1);
        ++pulled;
    }
    ASSERT_TRUE(hook->isGrab) << "stowed";
    EXPECT_LT(distance(armAt(), hookObject->transform().position().xy()), 2.0f + 0.4f) << "by the arm coming near";
    EXPECT_FALSE(ropeOut());
}

// The boundaries: the hook is reeled in only while the rope is longer than 5 units, and a pull
// stows only below 2.
struct PullBoundaryCase {
    const char* name;
    float rope;
    bool reels;
    bool stows;
};

class GrappinPullBoundary : public GrappinTest, public ::testing::WithParamInterface<PullBoundaryCase> {};

TEST_P(GrappinPullBoundary, TheReelBeyondFiveAndTheStowBelowTwo) {
    build();
    pullFrom({GetParam().rope, 0}, {0, 0});
    steps(1);
    const float reel = -kSpeed * 0.25f * 0.02f;
    EXPECT_NEAR(hookObject->transform().position().x, GetParam().rope - (GetParam().reels ? reel : 0), 1e-4f);
    EXPECT_EQ(hook->isGrab, GetParam().stows);
}

INSTANTIATE_TEST_SUITE_P(Design, GrappinPullBoundary,
                         ::testing::Values(PullBoundaryCase{"FiveAndABitReels", 5.5f, true, false},
                                           PullBoundaryCase{"ExactlyFiveDoesNotReel", 5.0f, false, false},
                                           PullBoundaryCase{"ExactlyTwoDoesNotStow", 2.0f, false, false},
                                           PullBoundaryCase{"JustUnderTwoStows", 1.99f, false, true}),
                         linetest::ByName());

TEST_F(GrappinTest, AnUntaggedContactSendsTheHookBackAndStopsAPendingRelease) {
    build();
    throwRight();
    steps(5);
    pushAndRelease({0, 1});   // released again while the rope is out: pending
    ASSERT_TRUE(hook->directionChosen);
    SceneObject* spikes = block("Spikes", {0, -20}, {4, 1}, "Untagged", layers::Ground);
    scene().commit();
    hook->onCollisionEnter(touching(*spikes));
    EXPECT_TRUE(hook->isGrab);
    EXPECT_FALSE(hook->directionChosen);
    EXPECT_EQ(hookBody->velocity(), Vec2{}) << "the pending release stopped the hook";
    steps(3);
    EXPECT_TRUE(hook->isGrab) << "and threw nothing";
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
}

// ---- the mended faults

TEST_F(GrappinTest, AStowAtTwoUnitsDoesNotThrowTheHookAgainByItself) {
    build();
    pullFrom({3, 0}, {0, 0});
    pushAndRelease({0, 1});   // a release while pulling: pending
    while (!hook->isGrab) steps(1);
    steps(3);
    EXPECT_TRUE(hook->isGrab) << "no throw by itself";
    EXPECT_FALSE(ropeOut());
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
}

TEST_F(GrappinTest, AStowGivesTheHookTheDragItSwungWithBeforeTheThrow) {
    build();
    pullFrom({3, 0}, {0, 0});
    ASSERT_FLOAT_EQ(hookBody->linearDrag(), design::kAnchorDrag);
    while (!hook->isGrab) steps(1);
    EXPECT_FLOAT_EQ(hookBody->linearDrag(), kHeldDrag);
    EXPECT_FLOAT_EQ(hookBody->angularDrag(), kHeldAngularDrag);
}

TEST_F(GrappinTest, AStowedHookBrushingAWallTakesNoDragNoTimerAndNoPull) {
    build();
    steps(20);
    hook->Distance = 4;
    hook->onCollisionEnter(touching(*wall));
    EXPECT_LE(hook->GrabCount, 0);
    EXPECT_EQ(hook->timeGrab, 0);
    EXPECT_FLOAT_EQ(hookBody->linearDrag(), kHeldDrag);
    EXPECT_FLOAT_EQ(hookBody->angularDrag(), kHeldAngularDrag);
}

TEST_F(GrappinTest, APullWithTheArmOnTheHookKeepsEveryPositionANumber) {
    build();
    pullFrom({3, 0}, {0, 0});
    placeArm({3, 0});   // the arm right on the hook as the step begins
    steps(1);
    EXPECT_TRUE(std::isfinite(armAt().x) && std::isfinite(armAt().y));
    EXPECT_EQ(armAt(), (Vec2{3, 0})) << "nowhere to go";
    const Vec2 h = hookObject->transform().position().xy();
    EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y));
}
