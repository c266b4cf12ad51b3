// The infinity gauntlet in the real fight scene, each of its six powers drawn by a seed: the
// crystal shows the charged power, a release fires it (one power in the round's tally, 200 steps
// of cool-down with the crystal white) and the power does what it is for: the barrier stands at
// the gauntlet for 3 s, the black hole flies off and pulls the other fighter in, the rain drops
// its first block at once and falls over the other fighter for 170 steps, the zone slows the
// other fighter, the confusion bends the other driver for 100 steps and gives it back its own
// deviation, the ray flies at 75 units/s into the other fighter.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/hazards/MeteoreApparition.h"
#include "game/fighters/PlayerDirection.h"
#include "game/weapons/powers/InfinityGauntlet.h"
#include "scenarios/weapons/DrawnPowerScenario.h"

using namespace eng;
using game::InfinityGauntlet;
using weaponscenario::Side;

namespace {

class InfinityGauntletScenario : public weaponscenario::DrawnPowerScenario<InfinityGauntlet, 23> {
protected:
    InfinityGauntlet* g = nullptr;

    // Blue's gauntlet charged with `power` and ready; red without its sword in the way.
    void readyWith(int power) {
        DrawnPowerScenario::readyWith(power);
        g = drawn;
        ASSERT_NE(g->ImageCrystale, nullptr);
        EXPECT_EQ(g->ImageCrystale->color, InfinityGauntlet::kCrystal[size_t(power)]) << "the crystal shows the power";
    }
    Vec2 towardsRed() const { return (headPosition(Side::Red) - weaponPosition(Side::Blue)).normalized(); }
    void fire() {
        push(Side::Blue, towardsRed());
        step(3);
        EXPECT_TRUE(g->PowerhitReady) << "armed";
        release(Side::Blue);
        step(2);   // the stick takes the release in one frame, the gauntlet reads it in the next
        ASSERT_EQ(tally(Side::Blue).powers, 1) << "the release fired";
        EXPECT_EQ(g->Cooldown, InfinityGauntlet::kPowerCooldown);
        EXPECT_EQ(g->ImageCrystale->color, InfinityGauntlet::kSpent) << "the crystal turns white";
    }
    // Steps (at most `budget`) while `o` stays switched on; the number of steps it did.
    int stepsActive(const SceneObject& o, int budget) {
        int n = 0;
        while (n < budget && o.activeInHierarchy()) {
            step(1);
            ++n;
        }
        return n;
    }
    RigidBody& redTorso() { return *part(Side::Red, names(Side::Red).torso).getComponent<RigidBody>(); }
};

} // namespace

TEST_F(InfinityGauntletScenario, TheBarrierStandsAtTheGauntletForThreeSeconds) {
    readyWith(InfinityGauntlet::kProtection);
    fire();
    ASSERT_TRUE(g->Protection->activeInHierarchy());
    EXPECT_LT((position(*g->Protection) - weaponPosition(Side::Blue)).magnitude(), 1.0f) << "placed at the gauntlet";
    const Vec2 at = position(*g->Protection);
    const int steps = stepsActive(*g->Protection, 400);
    EXPECT_NEAR(steps, 150, 2) << "its life";
    EXPECT_LT(steps, g->Cooldown + steps) << "out before the power can come again";
    EXPECT_EQ(position(*g->Protection), at) << "it stands where it was put";
}

TEST_F(InfinityGauntletScenario, TheBlackHoleFliesOffAtTwentyAndPullsTheOtherFighterIn) {
    readyWith(InfinityGauntlet::kBlackHole);
    fire();
    ASSERT_TRUE(g->TrouNoir->activeInHierarchy());
    RigidBody& hole = *g->TrouNoir->getComponent<RigidBody>();
    EXPECT_NEAR(hole.velocity().magnitude(), 20.0f, 2.0f) << "the impulse of 10 on a hole of 0.5";
    // The hole brought to rest 3.5 units before the red torso: red is drawn to it.
    hole.transform().setPosition(redTorso().transform().position() + Vec3(-3.5f, 1.0f, 0));
    hole.setVelocity({});
    hole.setConstraints(FreezeAll);
    step(1);
    const Vec2 holeAt = position(*g->TrouNoir);
    const float before = (position(*redTorso().gameObject()) - holeAt).magnitude();
    step(40);
    const float after = (position(*redTorso().gameObject()) - holeAt).magnitude();
    EXPECT_LT(after, before - 1.0f) << "red is pulled more than a unit towards the hole";
    EXPECT_LE(stepsActive(*g->TrouNoir, 400), 150 - 40) << "gone before the cool-down ends";
}

TEST_F(InfinityGauntletScenario, TheRainDropsAtOnceAndFallsOverTheOtherFighterFor170Steps) {
    readyWith(InfinityGauntlet::kObjectRain);
    game::MeteoreApparition& rain = *g->MeteorLOL;
    ASSERT_FALSE(rain.Enable);
    ASSERT_EQ(rain.blocs().inUse(), 0);
    fire();
    EXPECT_TRUE(rain.Enable);
    EXPECT_EQ(rain.blocs().inUse(), 1) << "the first block drops in the step of the release";
    int most = 0;
    while (g->Cooldown > InfinityGauntlet::kRainOffAt) {
        ASSERT_TRUE(rain.Enable) << "still raining at " << g->Cooldown;
        step(1);
        most = std::max(most, rain.blocs().inUse());
    }
    EXPECT_FALSE(rain.Enable) << "off at 30, 170 steps after the release";
    EXPECT_GE(most, 3) << "a block every 0.4 s";
    EXPECT_LT(std::abs(position(*rain.gameObject()).x - position(*redTorso().gameObject()).x), 0.01f)
        << "the rain rides over the red fighter";
    const int falling = rain.blocs().inUse();
    step(200);
    EXPECT_LE(rain.blocs().inUse(), falling) << "no block drops once it is off";
    EXPECT_EQ(rain.blocs().inUse(), 0) << "every block gone again";
}

TEST_F(InfinityGauntletScenario, TheZoneSlowsTheOtherFighter) {
    readyWith(InfinityGauntlet::kSlowDown);
    // How far a shove of the whole red fighter upwards carries it in 10 steps, free and then
    // in the zone.
    auto kept = [&] {
        const float from = position(*redTorso().gameObject()).y;
        for (RigidBody* b : bodies(Side::Red)) b->setVelocity({0, 12});
        step(10);
        return position(*redTorso().gameObject()).y - from;
    };
    const float free = kept();
    step(60);
    fire();
    ASSERT_TRUE(g->Ralentissement->activeInHierarchy());
    EXPECT_LT((position(*g->Ralentissement) - weaponPosition(Side::Blue)).magnitude(), 1.0f) << "placed at the gauntlet";
    g->Ralentissement->transform().setPosition(redTorso().transform().position());
    step(1);
    const float slowed = kept();
    EXPECT_LT(slowed, free * 0.6f) << "free " << free << ", slowed " << slowed;
    EXPECT_LE(stepsActive(*g->Ralentissement, 400), 150 - 6);
}

TEST_F(InfinityGauntletScenario, TheConfusionBendsTheOtherDriverFor100StepsAndGivesItsOwnDeviationBack) {
    readyWith(InfinityGauntlet::kConfusion);
    game::PlayerDirection& redDriver = *part(Side::Red, names(Side::Red).armTip).getComponent<game::PlayerDirection>();
    game::PlayerDirection& blueDriver = *part(Side::Blue, names(Side::Blue).armTip).getComponent<game::PlayerDirection>();
    redDriver.Devx = 0.7f;   // a deviation of red's own, before the confusion
    redDriver.Devy = -0.4f;
    blueDriver.Devx = 1.1f;
    fire();
    EXPECT_TRUE(g->ChangePlayer);
    EXPECT_GE(std::abs(g->DirxLol), 0.0f);
    EXPECT_LE(std::abs(g->DirxLol), 5.0f);
    EXPECT_LE(std::abs(g->DiryLol), 5.0f);
    ASSERT_NE(g->ConfusionSign, nullptr);
    EXPECT_TRUE(g->ConfusionSign->activeInHierarchy()) << "stars over the red head";
    int bent = 0;
    while (g->ChangePlayer && bent < 300) {
        EXPECT_EQ(redDriver.Devx, g->DirxLol);
        EXPECT_EQ(redDriver.Devy, g->DiryLol);
        EXPECT_EQ(blueDriver.Devx, 1.1f) << "the owner's driver is spared";
        step(1);
        ++bent;
    }
    EXPECT_EQ(bent, 100);
    EXPECT_EQ(g->Cooldown, InfinityGauntlet::kConfusionEndsAt);
    EXPECT_EQ(redDriver.Devx, 0.7f) << "red's own deviation back, not zero";
    EXPECT_EQ(redDriver.Devy, -0.4f);
    EXPECT_EQ(blueDriver.Devx, 1.1f);
    EXPECT_FALSE(g->ConfusionSign->activeInHierarchy());
}

TEST_F(InfinityGauntletScenario, AConfusedDriverThatChoseItsOwnDeviationMeanwhileKeepsIt) {
    readyWith(InfinityGauntlet::kConfusion);
    game::PlayerDirection& redDriver = *part(Side::Red, names(Side::Red).armTip).getComponent<game::PlayerDirection>();
    fire();
    step(99);
    ASSERT_TRUE(g->ChangePlayer);
    redDriver.Devx = 2.5f;   // the last bent step is over; red steers its own way before the end
    redDriver.Devy = 2.5f;
    step(1);
    ASSERT_FALSE(g->ChangePlayer);
    EXPECT_EQ(redDriver.Devx, 2.5f);
    EXPECT_EQ(redDriver.Devy, 2.5f);
}

TEST_F(InfinityGauntletScenario, TheRayFliesAtSeventyFiveIntoTheOtherFighter) {
    readyWith(InfinityGauntlet::kRay);
    const float hpBefore = hp(Side::Red);
    const Vec2 aim = towardsRed();
    fire();
    ASSERT_TRUE(g->Rayon->activeInHierarchy());
    const Vec2 v = g->Rayon->getComponent<RigidBody>()->velocity();
    EXPECT_NEAR(v.magnitude(), 75.0f, 3.0f) << "the impulse of 300 on a ray of 4";
    EXPECT_GT(dot(v.normalized(), g->Power), 0.99f) << "along the last aim";
    EXPECT_GT(dot(g->Power, aim), 0.9f);
    for (int i = 0; i < 30 && hp(Side::Red) == hpBefore; ++i) step(1);
    EXPECT_LT(hp(Side::Red), hpBefore) << "the ray hit red";
    EXPECT_GE(tally(Side::Blue).hits, 1);
}

TEST_F(InfinityGauntletScenario, AReleaseInTheCoolDownIsNoPowerAndTheNextComesAfter200Steps) {
    readyWith(InfinityGauntlet::kProtection);
    fire();
    const int next = g->StatePower;
    step(50);
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "no power in the cool-down";
    EXPECT_EQ(g->StatePower, next) << "nothing drawn";
    while (g->Cooldown > 0) step(1);
    EXPECT_EQ(g->ImageCrystale->color, InfinityGauntlet::kCrystal[size_t(next)]) << "ready with the power drawn";
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 2);
}

TEST_F(InfinityGauntletScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the gauntlet's powers";
    const int after[] = {10, 12, 70, 10, 20, 5};   // steps into each power when it shows best
    for (int p = 0; p < InfinityGauntlet::kPowerCount; ++p) {
        readyWith(p);
        fire();
        step(after[p]);
        const std::string name = std::string(dir) + "/infinity-gauntlet-" + std::to_string(p);
        screenshot(name + "-1280x720.png", 1280, 720);
        if (p == InfinityGauntlet::kBlackHole) screenshot(name + "-800x600.png", 800, 600);
    }
}
