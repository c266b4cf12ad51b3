// The pickaxe in the real fight scene, each of its three powers drawn by a seed: the badge shows
// the drawn power's logo while the pick is ready, a release fires it (one power, 150 steps of
// cool-down, the recovery's symbol in the badge's place) and the next power is drawn in the step
// the cool-down ends. The TNT flies along the aim at 16 units/s and blows up on the other
// fighter, throwing it; the rock is put down upright two units beside the pick and falls; the
// piston is put down there turned half round and its ram strikes 2.4 units out and back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/powers/Dynamite.h"
#include "game/weapons/powers/Pioche.h"
#include "game/weapons/powers/PistonRam.h"
#include "scenarios/weapons/DrawnPowerScenario.h"

using namespace eng;
using game::Pioche;
using weaponscenario::Side;

namespace {

class PickaxeScenario : public weaponscenario::DrawnPowerScenario<Pioche, 27> {
protected:
    Pioche* pick = nullptr;

    void readyWith(int power) {
        DrawnPowerScenario::readyWith(power);
        pick = drawn;
        EXPECT_TRUE(pick->Logo->activeInHierarchy()) << "the badge shows while ready";
        for (int p = 0; p < Pioche::kPowerCount; ++p)
            EXPECT_EQ(logo(p)->activeSelf(), p == power) << "only the drawn power's logo, " << p;
        EXPECT_FALSE(pick->symboleUlt->enabled());
    }
    SceneObject* logo(int p) const {
        return p == Pioche::kTnt ? pick->TntLogo : p == Pioche::kRock ? pick->RockLogo : pick->PistonLogo;
    }
    Vec2 towardsRed() const { return (headPosition(Side::Red) - weaponPosition(Side::Blue)).normalized(); }
    // The pick's pose in the step of the release, and the release.
    struct Pose {
        Vec2 at;
        float angle;
    };
    Pose fire() {
        push(Side::Blue, towardsRed());
        step(3);
        release(Side::Blue);
        step(1);
        step(1);   // the pick reads the release
        const Pose p{position(pick->object()), pick->object().transform().angle()};
        EXPECT_EQ(tally(Side::Blue).powers, 1) << "the release fired";
        EXPECT_EQ(pick->Cooldown, Pioche::kPowerCooldown);
        EXPECT_FALSE(pick->Logo->activeSelf()) << "the badge hides";
        EXPECT_TRUE(pick->symboleUlt->enabled()) << "the recovery's symbol shows";
        return p;
    }
    RigidBody& redTorso() { return *part(Side::Red, names(Side::Red).torso).getComponent<RigidBody>(); }
};

} // namespace

TEST_F(PickaxeScenario, TheTntFliesAlongTheAimAndBlowsUpOnTheOtherFighter) {
    readyWith(Pioche::kTnt);
    fire();
    ASSERT_TRUE(pick->Tnt->activeInHierarchy());
    const Vec2 v = pick->Tnt->getComponent<RigidBody>()->velocity();
    EXPECT_NEAR(v.magnitude(), 16.0f, 2.0f) << "the impulse of 4 on a stick of 0.25";
    EXPECT_GT(dot(v.normalized(), pick->Power), 0.95f) << "along the last aim";
    const auto& dynamite = *pick->Tnt->getComponent<game::Dynamite>();
    SceneObject* blast = dynamite.blast;
    ASSERT_NE(blast, nullptr);
    int blewAfter = 0;
    while (pick->Tnt->activeSelf() && blewAfter < 100) {
        step(1);
        ++blewAfter;
    }
    EXPECT_LT(blewAfter, dynamite.fuseSteps) << "it blew on red before its fuse burnt down";
    ASSERT_TRUE(blast->activeSelf());
    EXPECT_LT((position(*blast) - position(*redTorso().gameObject())).magnitude(), 3.0f) << "at red";
    const Vec2 pushed = redTorso().velocity();
    step(4);
    EXPECT_GT(std::max(pushed.magnitude(), redTorso().velocity().magnitude()), 3.0f) << "the blast throws red";
    step(10);
    EXPECT_FALSE(blast->activeSelf()) << "the blast is short";
}

TEST_F(PickaxeScenario, AnUnlitTntBurnsDownAndBlowsWhereItLies) {
    readyWith(Pioche::kTnt);
    push(Side::Blue, {-towardsRed().x, 0.3f});   // away from red
    step(3);
    release(Side::Blue);
    step(2);
    ASSERT_TRUE(pick->Tnt->activeSelf());
    const auto& dynamite = *pick->Tnt->getComponent<game::Dynamite>();
    int steps = 0;
    while (pick->Tnt->activeSelf() && steps < 100) {
        step(1);
        ++steps;
    }
    EXPECT_NEAR(steps, dynamite.fuseSteps, 1) << "its fuse";
    EXPECT_TRUE(dynamite.blast->activeSelf());
}

TEST_F(PickaxeScenario, TheRockIsPutDownUprightBesideThePickAndFalls) {
    readyWith(Pioche::kRock);
    pinFighter(Side::Blue, {0, 0});   // the pick holds its pose while it fires
    const auto pose = fire();
    ASSERT_TRUE(pick->Rock->activeInHierarchy());
    EXPECT_NEAR((position(*pick->Rock) - pose.at).magnitude(), 2.0f, 0.6f) << "two units beside the pick";
    EXPECT_NEAR(pick->Rock->transform().angle(), 0.0f, 3.0f) << "upright";
    const float y = position(*pick->Rock).y;
    step(15);
    EXPECT_LT(position(*pick->Rock).y, y - 0.5f) << "it falls";
}

TEST_F(PickaxeScenario, ThePistonTurnedHalfRoundStrikesItsRamOutAndBack) {
    readyWith(Pioche::kPiston);
    pinFighter(Side::Blue, {0, 0});
    const auto pose = fire();
    ASSERT_TRUE(pick->Piston->activeInHierarchy());
    EXPECT_NEAR((position(*pick->Piston) - pose.at).magnitude(), 2.0f, 0.6f) << "two units beside the pick";
    const float turn = std::remainder(pick->Piston->transform().angle() - pose.angle - 180.0f, 360.0f);
    EXPECT_NEAR(turn, 0.0f, 8.0f) << "turned half round from the pick";
    const auto& piston = *pick->Piston->getComponent<game::PistonRam>();
    const SceneObject& ram = *piston.ram->gameObject();
    float farthest = 0;
    for (int i = 0; i < piston.outSteps + piston.holdSteps; ++i) {
        step(1);
        farthest = std::max(farthest, (position(ram) - position(*pick->Piston)).magnitude());
    }
    EXPECT_NEAR(farthest, piston.reach, 0.15f) << "the stroke's reach";
    step(piston.backSteps + 2);
    EXPECT_LT((position(ram) - position(*pick->Piston)).magnitude(), 0.15f) << "back in";
}

TEST_F(PickaxeScenario, TheNextPowerIsDrawnInTheStepTheCoolDownEndsAndItsLogoShows) {
    readyWith(Pioche::kTnt);
    fire();
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "no power while it recovers";
    while (pick->Cooldown > 1) {
        step(1);
        ASSERT_FALSE(pick->Logo->activeSelf());
    }
    step(1);
    ASSERT_EQ(pick->Cooldown, 0);
    EXPECT_TRUE(pick->Logo->activeSelf());
    EXPECT_TRUE(logo(pick->StatePower)->activeSelf()) << "the new power's logo";
    EXPECT_FALSE(pick->symboleUlt->enabled());
}

TEST_F(PickaxeScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the pickaxe's powers";
    const int after[] = {8, 6, 3};
    for (int p = 0; p < Pioche::kPowerCount; ++p) {
        readyWith(p);
        const std::string name = std::string(dir) + "/pickaxe-" + std::to_string(p);
        if (p == Pioche::kTnt) screenshot(name + "-ready-1280x720.png", 1280, 720);
        fire();
        step(after[p]);
        screenshot(name + "-1280x720.png", 1280, 720);
        if (p == Pioche::kPiston) screenshot(name + "-800x600.png", 800, 600);
    }
}
