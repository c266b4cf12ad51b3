// The grappling hook in the real fight scene: thrown at the wall from 6 units it bites, counts
// its pull from the rope's length and drags the fighter along the rope until the arm is within
// 2 units, then is back in the hand; a throw at nothing comes back by itself; AI rounds throw it
// on both sides. With DUEL_WEAPON_SHOTS set to a folder, the pull is drawn there at three sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "game/weapons/space/grappin.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

constexpr int kRing = 22;            // the dojo: walls at x = -24 and 24, nothing knocks out
constexpr float kLeftWallFace = -23; // the inner face of the left wall

class GrappleScenario : public weaponscenario::WeaponScenario {
protected:
    game::grappin* hook = nullptr;

    // Blue with the hook, the arm `fromWall` units from the left wall, red far off to the right.
    void standBeforeTheWall(float fromWall) {
        boot({.blue = 3, .red = 1, .arena = kRing});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pastTheArming();
        pinFighter(Side::Red, {8, 0});
        hook = &driver<game::grappin>(Side::Blue);
        const float armX = position(*hook->bras).x;
        moveFighter(Side::Blue, {kLeftWallFace + fromWall - armX, 0});
        step(20);
    }
    // Moves every body of the side's fighter by `by`, at rest, free to move on.
    void moveFighter(Side side, Vec2 by) {
        for (RigidBody* rb : bodies(side)) {
            rb->transform().setPosition(rb->transform().position() + Vec3(by.x, by.y, 0));
            rb->setVelocity({});
        }
    }
    float armX() const { return position(*hook->bras).x; }
    // Blue's stick pushed along `aim` and let go: the hook leaves in the step that reads the release.
    void throwTowards(Vec2 aim) {
        push(Side::Blue, aim.normalized());
        step(2);
        release(Side::Blue);
        for (int i = 0; i < 3 && hook->isGrab; ++i) step(1);
    }
};

} // namespace

TEST_F(GrappleScenario, ThrownAtTheWallFromSixUnitsItBitesAndPullsTheArmToWithinTwoUnits) {
    standBeforeTheWall(6);
    ASSERT_NEAR(armX() - kLeftWallFace, 6, 0.6f);
    const float startX = armX();
    throwTowards({-1, 0});
    ASSERT_FALSE(hook->isGrab) << "thrown";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    EXPECT_TRUE(hook->filDuGrappin->gameObject()->activeInHierarchy()) << "the rope is out";

    int bitAt = -1, count = 0;
    float ropeAtBite = 0, lastRope = 0, hookAtBite = 0;
    int steps = 0;
    for (; steps < 150 && !hook->isGrab; ++steps) {
        step(1);
        if (bitAt < 0 && hook->GrabCount > 0) {
            bitAt = steps;
            count = hook->GrabCount;
            ropeAtBite = hook->Distance;
            hookAtBite = weaponPosition(Side::Blue).x;
        }
        lastRope = hook->Distance;
    }
    ASSERT_GE(bitAt, 0) << "the hook bit on the wall";
    EXPECT_NEAR(hookAtBite, kLeftWallFace + 1.85f, 0.5f) << "its claw on the wall";
    EXPECT_EQ(count, int(std::nearbyint(ropeAtBite)) * 100) << "100 pull steps a unit of rope";
    EXPECT_GE(ropeAtBite, 2.5f) << "the arm 6 units from the wall, the claw 1.85 from the grip";
    ASSERT_TRUE(hook->isGrab) << "stowed by the pull";
    EXPECT_LT(lastRope, 2.0f) << "the arm came within 2 units";
    EXPECT_LT(armX(), startX - 2) << "the fighter was dragged to the wall ...";
    EXPECT_LT(armX(), kLeftWallFace + 2 + 1.85f + 0.3f) << "... until the arm is within 2 units of the hook";
    EXPECT_LT(steps - bitAt, 60) << "a pull, not a stroll";
    step(2);
    EXPECT_TRUE(weapon(Side::Blue)->getComponent<HingeJoint>()->enabled()) << "back in the hand";
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "and not thrown again by itself";
    for (RigidBody* rb : bodies(Side::Blue)) {
        const Vec2 p = rb->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << rb->gameObject()->name();
    }
}

TEST_F(GrappleScenario, AThrowUpwardsEndsWithTheHookBackInTheHand) {
    standBeforeTheWall(15);
    throwTowards({0, 1});   // up, to the roof
    ASSERT_FALSE(hook->isGrab);
    int flown = 0;
    while (!hook->isGrab && flown < 250) {
        step(1);
        ++flown;
    }
    ASSERT_TRUE(hook->isGrab);
    step(2);
    EXPECT_LT(distance(weaponPosition(Side::Blue), position(*hook->bras)), 0.3f) << "in the hand";
}

TEST_F(GrappleScenario, BothSidesThrowTheirHooksInAiRounds) {
    boot({.blue = 3, .red = 3, .seed = 5, .aiLevel = 5, .demo = true, .blueAiLevel = 5});
    int blue = 0, red = 0;
    for (int round = 0; round < 3 && (blue == 0 || red == 0); ++round) {
        for (int i = 0; i < 3000 && game::RoundLog::roundsDecided == round; ++i) step(1);
        blue += tally(Side::Blue).powers;
        red += tally(Side::Red).powers;
        ASSERT_TRUE(nextRound(400));
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, 0);
}

TEST_F(GrappleScenario, ThePullAsAPlayerSeesIt) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the pull";
    standBeforeTheWall(8);
    throwTowards({-1, 0.2f});
    for (int i = 0; i < 40 && hook->GrabCount <= 0; ++i) step(1);
    step(3);
    for (auto [w, h] : {std::pair{1280, 720}, {800, 600}, {2400, 1080}})
        screenshot(std::string(dir) + "/grapple-" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
}
