// The two-player sword on its own: the gauge refill (0.3 a tick, full at -3.4), a dash from
// -3.1 unlike the sword, no dash in the first 100 steps, the blade steered along the stick and
// dashed along the last aim, the dash only while RecupHit runs, a release by passing the stick
// through the centre, nothing but the contacts while `active` is off, the clash's freeze of the
// steering, the pushes of its own contacts by the tag hit, and which stick or driver it follows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/weapons/melee/EpeDoublePlayer.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"

namespace names = game::names;
namespace tags = game::tags;

using namespace eng;
using game::EpeDoublePlayer;

namespace {

// The two-player sword's numbers as the design gives them.
namespace design {
constexpr float kGaugeFull = -3.4f;
constexpr float kRefillTick = 0.3f;
constexpr float kDashRise = 0.07f;
constexpr float kDashFrom = -3.1f;
constexpr int kDashSteps = 100;
constexpr int kArmedAfter = 100;
constexpr int kMaxFreeze = 70;
constexpr float kFullStick = 0.25f;
} // namespace design

constexpr float kChoc = 4;   // the sword's chocpower here

class EpeDoublePlayerTest : public testsupport::GameTest {
protected:
    static constexpr float kSpeed = 10;
    static constexpr float kSpeed2 = 30;
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;
    game::PlayerDirection* redDriver = nullptr;
    EpeDoublePlayer* sword = nullptr;
    RigidBody* blade = nullptr;
    LineRenderer* gauge = nullptr;
    SceneObject* gaz = nullptr;
    SceneObject* effect = nullptr;
    const Color base{0.9f, 0.9f, 1.0f, 1};

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;
        left = &scene().createObject(names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(names::RightJoystick)->addComponent<game::RightJoystick>();
        redDriver = &scene().createObject(names::Red.armTip)->addComponent<game::PlayerDirection>();
        redDriver->setEnabled(false);   // its fields are set by hand here
        effect = scene().createObject("Collision");
        effect->setActive(false);
        scene().commit();
    }
    void build(bool red = false, bool active = true) {
        SceneObject* o = scene().createObject(red ? "EpeDouble2" : "EpeDouble1");
        o->setTag(tags::Weapon);
        blade = &o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.5f, 0.0f});
        o->addComponent<BoxCollider>(Vec2{0.3f, 2.5f});
        gauge = &scene().createObject("Sword Charge", o)->addComponent<LineRenderer>();
        gauge->points = {{0, 0, 0}, {0, 0, 0}};
        gauge->startColor = base;
        gaz = scene().createObject("Gaz", o);
        gaz->setActive(false);
        sword = &o->addComponent<EpeDoublePlayer>();
        sword->PlayerOneOrTwo = red;
        sword->leftJoystick = left;
        sword->rightJoystick = right;
        sword->speed = kSpeed;
        sword->speed2 = kSpeed2;
        sword->chocpower = kChoc;
        sword->active = active;
        sword->SwordCharge = gauge;
        sword->Gaz = gaz;
        sword->collision = effect;
        scene().commit();
    }
    void hold(game::StickBase* stick, Vec2 v, bool touching = true) {
        stick->inputVector = {v.x, v.y, 0};
        stick->IsTouching = touching;
    }
    void hold(Vec2 v) { hold(left, v); }
    void release() { hold(left, {}, false); }
    // Past the arming time with the gauge at `charge`, pushes right at full reach and lets go:
    // the dash starts in the release step.
    void dashRight(float charge = design::kGaugeFull) {
        steps(design::kArmedAfter + 5 - sword->timeFirsAtt);
        sword->Propulsion = charge;
        hold({design::kFullStick, 0});
        steps(2);
        release();
        steps(1);
    }
    // A dynamic body of mass 1 without gravity, tagged `tag`, at `at`.
    RigidBody& part(const char* tag, Vec2 at) {
        SceneObject* o = scene().createObject(tag);
        o->setTag(tag);
        o->transform().setPosition({at.x, at.y, 0});
        auto& rb = o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        o->addComponent<CircleCollider>(0.2f);
        scene().commit();
        return rb;
    }
    static Collision contact(RigidBody& other, float speed, Vec2 at) {
        Collision c;
        c.gameObject = &other.object();
        c.rigidbody = &other;
        c.relativeVelocity = {speed, 0};
        c.points[0] = at;
        c.pointCount = 1;
        return c;
    }
};

} // namespace

TEST_F(EpeDoublePlayerTest, TheGaugeFillsByThreeTenthsATickAndIsHeldFull) {
    build();   // starts in the first step, at 0.02 s
    steps(34);
    EXPECT_FLOAT_EQ(sword->Propulsion, 0);
    steps(4);   // past 0.72 s: the first tick
    EXPECT_FLOAT_EQ(sword->Propulsion, -design::kRefillTick);
    EXPECT_FLOAT_EQ(gauge->getPosition(1).y, -design::kRefillTick) << "the gauge line shows the gauge";
    steps(9 * 20);   // ten ticks
    EXPECT_NEAR(sword->Propulsion, -10 * design::kRefillTick, 1e-4f) << "not yet enough to dash";
    steps(20);
    EXPECT_NEAR(sword->Propulsion, -11 * design::kRefillTick, 1e-4f) << "enough to dash from the eleventh";
    steps(20);
    EXPECT_LE(sword->Propulsion, design::kGaugeFull) << "full on the twelfth";
    steps(40);
    EXPECT_FLOAT_EQ(sword->Propulsion, design::kGaugeFull) << "and held at -3.4";
}

// A release dashes with the gauge at -3.1 or lower (the sword needs -3.4), and only more than
// 100 steps into the fight.
struct DashCase {
    const char* name;
    float charge;
    bool dashes;
};

class EpeDash : public EpeDoublePlayerTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(EpeDash, AReleaseDashesFromMinusThreePointOne) {
    build();
    dashRight(GetParam().charge);
    EXPECT_EQ(sword->RecupHit, GetParam().dashes ? design::kDashSteps : 0);
    EXPECT_EQ(gaz->activeSelf(), GetParam().dashes) << "the jet";
    EXPECT_EQ(gauge->startColor, GetParam().dashes ? Color::black() : base) << "the gauge line turns black";
    EXPECT_FALSE(sword->directionChosen) << "a release is used or lost";
}

INSTANTIATE_TEST_SUITE_P(Threshold, EpeDash,
                         ::testing::Values(DashCase{"Full", design::kGaugeFull, true},
                                           DashCase{"BetweenFullAndMinus3p1", -3.25f, true},
                                           DashCase{"AtMinus3p1", design::kDashFrom, true},
                                           DashCase{"JustAboveMinus3p1", -3.05f, false}, DashCase{"Empty", 0, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(EpeDoublePlayerTest, NoDashInTheFirstHundredStepsEvenWithAFullGauge) {
    build();
    sword->Propulsion = design::kGaugeFull;
    hold({design::kFullStick, 0});
    steps(50);
    release();
    steps(1);
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(sword->PowerhitReady);
}

TEST_F(EpeDoublePlayerTest, TheBladeFollowsTheStickAtSpeed) {
    build();
    steps(1);
    hold({0, -0.1f});   // any push: the aim is normalised
    const Vec2 before = blade->position();
    steps(1);
    EXPECT_NEAR(blade->position().y - before.y, -kSpeed * 0.02f, 1e-4f);
    EXPECT_NEAR(blade->position().x - before.x, 0, 1e-4f);
}

TEST_F(EpeDoublePlayerTest, TheDashDrivesTheBladeAlongTheLastAimWhileTheStickIsIgnored) {
    build();
    dashRight();
    EXPECT_FLOAT_EQ(sword->Powerhit.x, 2 * design::kFullStick) << "twice the raw input";
    hold({0, design::kFullStick});   // ignored while RecupHit is above 29
    const float perStep = 2 * design::kFullStick * kSpeed2 * 0.02f;
    for (int i = 0; i < 20; ++i) {
        const Vec2 before = blade->position();
        const float gaugeBefore = sword->Propulsion;
        steps(1);
        ASSERT_NEAR(blade->position().x - before.x, perStep, 1e-4f) << "step " << i;
        ASSERT_NEAR(blade->position().y - before.y, 0, 1e-4f) << "step " << i;
        // The timer's tick may fall in a step too.
        const float rise = sword->Propulsion - gaugeBefore;
        ASSERT_TRUE(std::fabs(rise - design::kDashRise) < 1e-4f || std::fabs(rise - (design::kDashRise - design::kRefillTick)) < 1e-4f)
            << "the gauge runs out by 0.07 a step: " << rise;
    }
}

TEST_F(EpeDoublePlayerTest, TheGaugePassingZeroEndsTheDashAndTheStickComesBackAtThirty) {
    build();
    dashRight();
    int dashSteps = 0;
    while (!sword->zeroAtteintGaz && dashSteps < design::kDashSteps) {
        steps(1);
        ++dashSteps;
    }
    ASSERT_TRUE(sword->zeroAtteintGaz) << "spent after " << dashSteps << " steps";
    EXPECT_GT(dashSteps, int(-design::kGaugeFull / design::kDashRise)) << "3.4 at 0.07 a step, and the ticks on top";
    EXPECT_FALSE(gaz->activeSelf());
    EXPECT_EQ(sword->Powerhit, Vec2{});
    while (sword->RecupHit > 30) steps(1);
    hold({0, design::kFullStick});
    steps(1);   // RecupHit 29: the stick is read, and steers
    const Vec2 before = blade->position();
    steps(1);
    EXPECT_NEAR(blade->position().y - before.y, kSpeed * 0.02f, 1e-4f) << "steered again";
    while (sword->RecupHit > 0) steps(1);
    steps(14 * 20);   // twelve ticks from wherever the dash left the gauge, and its timer's phase
    EXPECT_FALSE(sword->zeroAtteintGaz) << "refilled";
    EXPECT_EQ(gauge->startColor, base) << "the line has its own colour again";
}

// The dash step runs only while RecupHit does (as the sword's). Run in every step, it would move
// the blade along the last aim whenever the gauge is not spent and drain it by 0.07 a step, more
// than the timer fills: the gauge would never fill and the blade would never stand still.
TEST_F(EpeDoublePlayerTest, WithoutADashTheBladeRestsAndTheGaugeFills) {
    build();
    hold({design::kFullStick, 0});
    steps(30);
    release();   // within the arming time: no dash, but a power vector left behind
    steps(1);
    ASSERT_NE(sword->Powerhit, Vec2{});
    ASSERT_EQ(sword->RecupHit, 0);
    const Vec2 before = blade->position();
    steps(300);
    EXPECT_NEAR((blade->position() - before).magnitude(), 0, 1e-4f) << "a stick at rest holds the blade";
    EXPECT_FLOAT_EQ(sword->Propulsion, design::kGaugeFull) << "the gauge filled";
}

TEST_F(EpeDoublePlayerTest, PassingTheStickThroughTheCentreWhileTouchingReleases) {
    build();
    steps(design::kArmedAfter + 5);
    sword->Propulsion = design::kGaugeFull;
    hold({design::kFullStick, 0});
    steps(2);
    hold(left, {}, true);   // still touched
    steps(1);
    EXPECT_EQ(sword->RecupHit, design::kDashSteps);
}

TEST_F(EpeDoublePlayerTest, InactiveItNeitherSteersNorRefillsButItsContactsPush) {
    build(false, false);
    hold({design::kFullStick, 0});
    const Vec2 before = blade->position();
    steps(200);
    release();
    steps(1);
    EXPECT_FLOAT_EQ(sword->Propulsion, 0) << "no refill";
    EXPECT_EQ(blade->position(), before) << "no steering";
    EXPECT_EQ(sword->RecupHit, 0);
    RigidBody& head = part(tags::Head, {1, 0});
    sword->onCollisionEnter(contact(head, 20, {1, 0}));
    steps(1);
    EXPECT_GT(head.velocity().x, 0) << "pushed away";
}

// A clash freezes the steering for the relative speed / 1.5 steps, rounded with halves to the
// even neighbour, 70 at most.
struct FreezeCase {
    float speed;
    int steps;
};

class EpeFreeze : public EpeDoublePlayerTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(EpeFreeze, AClashFreezesTheSteering) {
    build();
    steps(1);
    RigidBody& other = part(tags::Weapon, {5, 5});
    sword->onCollisionEnter(contact(other, GetParam().speed, {5, 5}));
    EXPECT_EQ(sword->choctime, GetParam().steps);
    hold({design::kFullStick, 0});
    for (int i = 0; i < GetParam().steps; ++i) {
        const float x = blade->position().x;
        steps(1);
        ASSERT_NEAR(blade->position().x, x, 1e-4f) << "frozen in step " << i;
    }
    const float x = blade->position().x;
    steps(1);
    EXPECT_NEAR(blade->position().x - x, kSpeed * 0.02f, 1e-4f) << "steered again";
}

INSTANTIATE_TEST_SUITE_P(Clash, EpeFreeze,
                         ::testing::Values(FreezeCase{0, 0}, FreezeCase{1.5f, 1}, FreezeCase{2.25f, 2},
                                           FreezeCase{3.75f, 2}, FreezeCase{30, 20}, FreezeCase{105, design::kMaxFreeze},
                                           FreezeCase{400, design::kMaxFreeze}),
                         [](const auto& c) { return testsupport::number(c.param.speed); });

// The push on the part hit, by its tag, for one contact point p with the blade at the origin
// (o): a weapon gets the unit vector to p * (speed + chocpower), the others (p - o) * a *
// chocpower; a limb or head hit while the effect shows pushes half as hard.
struct PushCase {
    const char* name;
    const char* tag;
    float speed;
    bool effectShowing;
    float force;   // along x, for p = (2, 0)
    bool shows;    // the hit effect comes on
};

class EpePush : public EpeDoublePlayerTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(EpePush, PushesThePartHitByItsTag) {
    const PushCase& c = GetParam();
    build();
    steps(1);
    effect->setActive(c.effectShowing);
    RigidBody& other = part(c.tag, {2, 0});
    sword->onCollisionEnter(contact(other, c.speed, {2, 0}));
    EXPECT_EQ(sword->rbautre, c.force > 0 ? &other : nullptr);
    EXPECT_EQ(effect->activeSelf(), c.shows || c.effectShowing);
    if (c.shows) {
        EXPECT_EQ(effect->transform().position(), Vec3(2, 0, 0)) << "at the contact";
    }
    steps(1);
    EXPECT_NEAR(other.velocity().x, c.force * 0.02f, 1e-3f) << "a force of " << c.force;
    EXPECT_NEAR(other.velocity().y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Contact, EpePush,
    ::testing::Values(PushCase{"SlowClash", tags::Weapon, 10, false, 10 + kChoc, false},
                      PushCase{"FastClash", tags::Weapon, 20, false, 20 + kChoc, true},
                      PushCase{"SoftWeakPoint", tags::WeakPoint, 35, false, 2 * 5 * kChoc, false},
                      PushCase{"HardWeakPoint", tags::WeakPoint, 42, false, 2 * 6 * kChoc, true},
                      PushCase{"Limb", tags::Limb, 15, false, 2 * 6.5f * kChoc, true},
                      PushCase{"LimbWhileTheEffectShows", tags::Limb, 15, true, 2 * 3.25f * kChoc, false},
                      PushCase{"Head", tags::Head, 15, false, 2 * 8 * kChoc, true},
                      PushCase{"HeadWhileTheEffectShows", tags::Head, 15, true, 2 * 4 * kChoc, false},
                      PushCase{"Ground", tags::Ground, 30, false, 0, false}),
    [](const auto& c) { return std::string(c.param.name); });

// Which stick steers the blade. For two players on one screen, the left one for blue and the
// right one for red, touched or not. Elsewhere the one input rule of every weapon: the player's
// own stick in a one-player match (the right one unless left-handed), the driver's direction for
// an AI side; with fixed sticks the AI's blade would follow the player's stick.
struct InputCase {
    const char* name;
    bool red, onePlayer, leftUser, ai;
    bool readsLeft;   // the stick pushed (the other is pushed the other way)
};

class EpeInput : public EpeDoublePlayerTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(EpeInput, SteersWithItsFightersOwnStick) {
    const InputCase& c = GetParam();
    gm->OnePlayer = c.onePlayer;
    gm->LeftUser = c.leftUser;
    build(c.red);
    steps(1);
    const Vec2 up{0, design::kFullStick}, down{0, -design::kFullStick};
    if (c.ai) {
        redDriver->AI = true;
        redDriver->direction = {0, 1};
        hold(left, down);
        hold(right, down);
    } else {
        hold(left, c.readsLeft ? up : down);
        hold(right, c.readsLeft ? down : up);
    }
    const float y = blade->position().y;
    steps(1);
    EXPECT_NEAR(blade->position().y - y, kSpeed * 0.02f, 1e-4f) << "moved up";
}

INSTANTIATE_TEST_SUITE_P(Match, EpeInput,
                         ::testing::Values(InputCase{"TwoPlayersBlue", false, false, false, false, true},
                                           InputCase{"TwoPlayersRed", true, false, false, false, false},
                                           InputCase{"OnePlayerBlue", false, true, false, false, false},
                                           InputCase{"OnePlayerLeftHandedBlue", false, true, true, false, true},
                                           InputCase{"OnePlayerRedAi", true, true, false, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });
