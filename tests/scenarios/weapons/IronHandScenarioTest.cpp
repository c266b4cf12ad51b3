// The iron hand in the real fight scene, each of its three powers drawn by a seed: the palm's
// lens shows the drawn power's colour (alpha 0.9 while ready) and turns pale at the release
// (one power, 140 steps of cool-down, 100 after a flight). The flame burns at the palm and
// throws a fireball every 15 steps from 135 down to 45, holding the hand's rotation for 15
// steps, and goes out at 30 where its last fireball flew; the flight's jet carries the fighter
// up for 80 steps when the aim points down, with or without a driver named for it; the laser
// bolt flies along the aim at 50 units/s into the other fighter.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/powers/IronHand.h"
#include "scenarios/weapons/DrawnPowerScenario.h"

using namespace eng;
using game::IronHand;
using weaponscenario::Side;

namespace {

class IronHandScenario : public weaponscenario::DrawnPowerScenario<IronHand, 29> {
protected:
    IronHand* hand = nullptr;

    void readyWith(int power) {
        DrawnPowerScenario::readyWith(power);
        hand = drawn;
        EXPECT_EQ(hand->Indic->color, IronHand::kIndicator[size_t(power)].withAlpha(IronHand::kReadyAlpha));
    }
    void fire(Vec2 aim, int cooldown = IronHand::kPowerCooldown) {
        push(Side::Blue, aim);
        step(3);
        release(Side::Blue);
        step(2);
        ASSERT_EQ(tally(Side::Blue).powers, 1) << "the release fired";
        EXPECT_EQ(hand->Cooldown, cooldown);
        EXPECT_EQ(hand->Indic->color, IronHand::kSpent);
    }
    Vec2 towardsRed() const { return (headPosition(Side::Red) - position(hand->object())).normalized(); }
    bool rotationHeld() const { return (hand->object().getComponent<RigidBody>()->constraints() & FreezeRotation) != 0; }
    Vec2 torso(Side s) const { return position(part(s, names(s).torso)); }
};

} // namespace

TEST_F(IronHandScenario, TheFlameThrowsAFireballEvery15StepsAndGoesOutAt30WhereTheLastOneFlew) {
    readyWith(IronHand::kFlame);
    fire({1, 0});
    ASSERT_TRUE(hand->flametrow);
    ASSERT_TRUE(hand->Flamme->activeSelf());
    SceneObject& fireball = *hand->FlammeEffect;
    std::vector<int> thrownAt;
    int heldUntil = 0;
    while (hand->Cooldown > IronHand::kFlameOutAt) {
        const bool was = fireball.activeSelf();
        const Vec2 before = position(fireball);
        step(1);
        if (rotationHeld()) heldUntil = hand->Cooldown;
        // A throw puts the fireball at the hand and sends it off at 25 units/s.
        const Vec2 v = fireball.getComponent<RigidBody>()->velocity();
        if (fireball.activeSelf() && (!was || (position(fireball) - before).magnitude() > 1.5f)) {
            thrownAt.push_back(hand->Cooldown);
            EXPECT_NEAR(v.magnitude(), 25.0f, 3.0f);
        }
    }
    EXPECT_EQ(thrownAt, (std::vector<int>{135, 120, 105, 90, 75, 60, 45}));
    EXPECT_EQ(heldUntil, IronHand::kFlameHoldUntil + 1) << "the hand's rotation is freed at 125";
    EXPECT_FALSE(hand->flametrow);
    EXPECT_FALSE(hand->Flamme->activeSelf());
    EXPECT_FALSE(fireball.activeSelf());
    EXPECT_GT((position(fireball) - position(hand->object())).magnitude(), 2.0f)
        << "the last fireball goes out where it flew, not thrown again at the hand to go out there";
}

TEST_F(IronHandScenario, AFlightAimedDownCarriesTheFighterUpFor80Steps) {
    readyWith(IronHand::kFlight);
    const float from = torso(Side::Blue).y;
    fire({0, -1}, IronHand::kFlightCooldown);
    ASSERT_TRUE(hand->Flight);
    ASSERT_TRUE(hand->Propulsion->activeSelf()) << "the jet at the palm";
    float highest = from;
    int flying = 0;
    while (hand->Flight && flying < 200) {
        step(1);
        ++flying;
        highest = std::max(highest, torso(Side::Blue).y);
    }
    EXPECT_EQ(flying, 80) << "Cooldown 100 down to 20";
    EXPECT_FALSE(hand->Propulsion->activeSelf());
    EXPECT_GT(highest, from + 3.0f) << "the jet lifts the fighter";
}

TEST_F(IronHandScenario, AFlightWithNoDriverNamedStillFlies) {
    readyWith(IronHand::kFlight);
    hand->DirIronHand = nullptr;
    const float from = torso(Side::Blue).y;
    fire({0, -1}, IronHand::kFlightCooldown);
    EXPECT_EQ(hand->FlightDir, Vec2{});
    step(40);
    EXPECT_GT(torso(Side::Blue).y, from + 1.0f);
}

TEST_F(IronHandScenario, TheLaserBoltFliesAlongTheAimIntoTheOtherFighter) {
    readyWith(IronHand::kLaser);
    const float hpBefore = hp(Side::Red);
    fire(towardsRed());
    ASSERT_TRUE(hand->Laser->activeSelf());
    const Vec2 v = hand->Laser->getComponent<RigidBody>()->velocity();
    EXPECT_NEAR(v.magnitude(), 50.0f, 3.0f) << "the impulse of 140 on a bolt of 2.8";
    EXPECT_GT(dot(v.normalized(), hand->Power), 0.99f);
    for (int i = 0; i < 40 && hp(Side::Red) == hpBefore; ++i) step(1);
    EXPECT_LT(hp(Side::Red), hpBefore) << "the bolt hit red";
    step(60);
    EXPECT_FALSE(hand->Laser->activeSelf()) << "the bolt has its life";
}

TEST_F(IronHandScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the iron hand's powers";
    const Vec2 aims[] = {{1, 0}, {0, -1}, {1, 0.1f}};
    const int after[] = {20, 30, 6};
    for (int p = 0; p < IronHand::kPowerCount; ++p) {
        readyWith(p);
        fire(aims[p], p == IronHand::kFlight ? IronHand::kFlightCooldown : IronHand::kPowerCooldown);
        step(after[p]);
        const std::string name = std::string(dir) + "/iron-hand-" + std::to_string(p);
        screenshot(name + "-1280x720.png", 1280, 720);
        if (p == IronHand::kFlame) screenshot(name + "-800x600.png", 800, 600);
    }
}
