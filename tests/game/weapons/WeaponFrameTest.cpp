// The common weapon frame: which stick a side reads, arming after 100 steps, firing on a
// release but not when the stick passes through the centre, the AI's release, steering.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/match/RoundLog.h"
#include "game/weapons/PlainWeapon.h"
#include "support/GameFixture.h"

namespace names = game::names;

using namespace eng;
using game::WeaponFrame;

namespace {

// A weapon that only counts its power hits.
class ProbeWeapon : public WeaponFrame {
public:
    int fired = 0;
    Vec2 lastInput;
protected:
    void start() override { frameStart(true); }
    void fixedUpdate() override {
        lastInput = readInput();
        direction = normalise(lastInput);
        arm();
        timeFirsAtt += 1;
        if (takeRelease()) ++fired;
    }
};

class WeaponFrameTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::LeftJoystick* left = nullptr;
    game::RightJoystick* right = nullptr;
    game::PlayerDirection* redDriver = nullptr;

    void SetUp() override {
        gm = &makeGameManager();
        gm->OnePlayer = false;
        left = &scene().createObject(names::LeftJoystick)->addComponent<game::LeftJoystick>();
        right = &scene().createObject(names::RightJoystick)->addComponent<game::RightJoystick>();
        redDriver = &scene().createObject(names::Red.armTip)->addComponent<game::PlayerDirection>();
        redDriver->setEnabled(false);   // its fields are set by hand here
        scene().commit();
    }
    template <class T> T& weapon(bool red) {
        SceneObject* o = scene().createObject(red ? "Weapon 2" : "Weapon 1");
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        o->addComponent<CircleCollider>(0.2f);
        auto& w = o->addComponent<T>();
        w.PlayerOneOrTwo = red;
        scene().commit();
        return w;
    }
    static void hold(game::StickBase& s, Vec2 v) {
        s.inputVector = {v.x, v.y, 0};
        s.IsTouching = true;
    }
    static void release(game::StickBase& s) {
        s.inputVector = {};
        s.IsTouching = false;
    }
};

} // namespace

TEST_F(WeaponFrameTest, EachSideReadsTheStickOfTheInputRule) {
    struct Case {
        const char* what;
        bool red, onePlayer, leftUser, ai;
        Vec2 expected;
    };
    const Vec2 l{0.1f, 0}, r{0, 0.2f};
    const Case cases[] = {
        {"blue, two players", false, false, false, false, l},
        {"blue, one player, left-handed", false, true, true, false, l},
        {"blue, one player, right-handed", false, true, false, false, r},
        {"red human", true, false, false, false, r},
        {"red AI: its driver's direction at stick reach", true, true, false, true, Vec2{0.6f, 0.8f} * 0.25f},
    };
    auto& blue = weapon<ProbeWeapon>(false);
    auto& red = weapon<ProbeWeapon>(true);
    hold(*left, l);
    hold(*right, r);
    redDriver->direction = {0.6f, 0.8f};
    for (const Case& c : cases) {
        gm->OnePlayer = c.onePlayer;
        gm->LeftUser = c.leftUser;
        redDriver->AI = c.ai;
        steps(1);
        Vec2 got = (c.red ? red : blue).lastInput;
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
    }
}

TEST_F(WeaponFrameTest, PushAndReleaseFiresOnlyAfterTheFirstHundredSteps) {
    auto& w = weapon<ProbeWeapon>(false);
    hold(*left, {0.25f, 0});
    steps(50);
    release(*left);
    steps(1);
    EXPECT_EQ(w.fired, 0) << "no arming in the first 100 steps";
    EXPECT_FALSE(w.PowerhitReady);

    steps(60);
    hold(*left, {0.25f, 0});
    steps(2);
    EXPECT_TRUE(w.PowerhitReady);
    release(*left);
    steps(1);
    EXPECT_EQ(w.fired, 1);
    EXPECT_FALSE(w.PowerhitReady);
    steps(5);
    EXPECT_EQ(w.fired, 1) << "one release fires once";
}

TEST_F(WeaponFrameTest, PassingTheCentreWhileHeldOrBarelyPushingDoesNotFire) {
    auto& w = weapon<ProbeWeapon>(false);
    steps(101);
    hold(*left, {0.25f, 0});
    steps(1);
    hold(*left, {0, 0});   // still touching
    steps(3);
    EXPECT_EQ(w.fired, 0);
    EXPECT_TRUE(w.PowerhitReady) << "stays armed while held";
    hold(*left, {-0.25f, 0});
    steps(1);
    release(*left);
    steps(1);
    EXPECT_EQ(w.fired, 1);
}

TEST_F(WeaponFrameTest, TheAiFiresByZeroingItsDirectionForOneStep) {
    gm->OnePlayer = true;
    redDriver->AI = true;
    auto& w = weapon<ProbeWeapon>(true);
    redDriver->direction = {1, 0};
    steps(102);
    EXPECT_TRUE(w.PowerhitReady);
    redDriver->direction = {};
    steps(1);
    EXPECT_EQ(w.fired, 1);
}

TEST_F(WeaponFrameTest, PlainWeaponSteersItsBodyAlongTheStick) {
    auto& w = weapon<game::PlainWeapon>(false);
    w.maniment = 300;
    steps(1);
    hold(*left, {0, 0.1f});   // any reach: the direction is normalised
    steps(1);
    Vec2 v = w.getComponent<RigidBody>()->velocity();
    // One step of the force direction * maniment * 0.02 on a body of mass 1.
    EXPECT_NEAR(v.y, 300 * 0.02f * 0.02f, 1e-4f);
    EXPECT_NEAR(v.x, 0, 1e-6f);
    EXPECT_FLOAT_EQ(w.Power.y, 1);
}

namespace {

// A weapon running the frame's variant it is given, noting what each step saw.
class VariantWeapon : public WeaponFrame {
public:
    FrameOrder order;
    int fired = 0;
    int painted = 0;          // steps in which the ready paint ran
    std::vector<Vec2> steeredWith;   // the direction each steering used
protected:
    void start() override { frameStart(true); }
    void steerWeapon() override { steeredWith.push_back(direction); }
    void paintReady() override { ++painted; }
    void fixedUpdate() override {
        if (frameStep(order)) {
            ++fired;
            Cooldown = 200;
            powerFired();
        }
    }
};

} // namespace

// Steering before reading uses the direction the previous step left; after reading, this
// step's; none steers nothing.
TEST_F(WeaponFrameTest, SteeringBeforeOrAfterReadingTakesThePreviousOrThisStepsDirection) {
    using S = WeaponFrame::Steering;
    struct Case {
        const char* what;
        S steering;
        std::vector<Vec2> expected;   // the two steerings of the two steps
    };
    const Case cases[] = {
        {"before reading", S::BeforeReading, {{0, 0}, {1, 0}}},
        {"after reading", S::AfterReading, {{1, 0}, {0, 1}}},
        {"none", S::None, {}},
    };
    for (const Case& c : cases) {
        auto& w = weapon<VariantWeapon>(false);
        w.order.steering = c.steering;
        steps(1);   // its start
        w.steeredWith.clear();
        hold(*left, {0.25f, 0});
        steps(1);
        hold(*left, {0, 0.25f});
        steps(1);
        EXPECT_EQ(w.steeredWith, c.expected) << c.what;
        w.object().setActive(false);
    }
}

// Counters come first: the step count and the cool-down move before the arming reads them, so
// a push in the hundredth step of the weapon already arms (the common frame of the sword and
// the plain weapons counts after arming, a step later).
TEST_F(WeaponFrameTest, CountersComeFirstSoTheHundredthStepArms) {
    auto& w = weapon<VariantWeapon>(false);
    hold(*left, {0.25f, 0});
    steps(100);   // the weapon's steps 1 to 100: timeFirsAtt reaches 100 in the last, not past it
    EXPECT_FALSE(w.PowerhitReady);
    steps(1);
    EXPECT_EQ(w.timeFirsAtt, 101);
    EXPECT_TRUE(w.PowerhitReady);
}

// The gates: with a cool-down nothing arms until it has run out; the yoyo template also keeps
// a pushed stick from aiming in the first 50 steps after a power hit; the symbol template
// paints its ready colour in every step the gate is open.
TEST_F(WeaponFrameTest, TheCooldownGateTheYoyoSkipAndTheReadyPaint) {
    struct Case {
        const char* what;
        bool cooldownGate, yoyoSkip, paintReady;
        bool armsWhileCooling;   // armed in the cool-down
        bool aimsInFirst50;      // Power follows the stick in the 50 steps after the hit
        int painted;             // ready paints in the 205 steps after the hit
    };
    const Case cases[] = {
        {"no gate", false, false, false, true, true, 0},
        {"cool-down gate", true, false, false, false, true, 0},
        {"yoyo template", true, true, false, false, false, 0},
        {"symbol template", true, false, true, false, true, 6},   // from the 200th step on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = weapon<VariantWeapon>(false);
        w.order = {WeaponFrame::Steering::None, c.cooldownGate, c.yoyoSkip, c.paintReady};
        steps(110);
        hold(*left, {0.25f, 0});
        steps(1);
        release(*left);
        steps(1);
        ASSERT_EQ(w.fired, 1);
        w.painted = 0;
        hold(*left, {0, 0.25f});
        steps(10);
        EXPECT_EQ(w.Power == Vec2(0, 1), c.aimsInFirst50);
        EXPECT_EQ(w.PowerhitReady, c.armsWhileCooling);
        steps(45);   // past the first 50 steps of the cool-down
        EXPECT_EQ(w.Power, Vec2(0, 1)) << "the stick aims again";
        release(*left);
        steps(150);
        EXPECT_EQ(w.painted, c.painted);
        w.object().setActive(false);
    }
}

// Every weapon counts its powers through one call: the round's tally of its side.
TEST_F(WeaponFrameTest, APowerFiredCountsForItsSide) {
    game::RoundLog::startRound();
    auto& blue = weapon<VariantWeapon>(false);
    auto& red = weapon<VariantWeapon>(true);
    hold(*right, {0.25f, 0});   // red reads the right stick in a two-player fight
    hold(*left, {0.25f, 0});
    steps(102);
    release(*left);
    release(*right);
    steps(1);
    ASSERT_EQ(blue.fired, 1);
    ASSERT_EQ(red.fired, 1);
    EXPECT_EQ(game::RoundLog::tally[0].powers, 1);
    EXPECT_EQ(game::RoundLog::tally[1].powers, 1);
}
