// The gauntlets in the real fight scene: one driver for both gloves. A release once the cool-down
// is over fires the rocket punch (one power, 239 steps of cool-down, both cuffs black until it
// is nearly over): for 29 steps both gloves rocket along the aim taken at the release, jets lit,
// whatever the stick does meanwhile; then both fists fly off along it at 50 units/s, the gloves
// hidden (no sprite, no collider) until the fists have had 39 steps of flight; the fists hit the
// other fighter and go out again before the punch is ready.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/powers/Gauntlet.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using game::Gauntlet;
using weaponscenario::Side;

namespace {

class PunchScenario : public weaponscenario::WeaponScenario {
protected:
    Gauntlet* g = nullptr;

    void ready() {
        boot({.blue = 9, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pastTheArming();
        g = &driver<Gauntlet>(Side::Blue);
        ASSERT_LE(g->Cooldown, 1);
        EXPECT_EQ(g->imageGant->color, game::ready::White);
        EXPECT_EQ(g->autreImageGant->color, game::ready::White);
    }
    Vec2 towardsRed() const { return (headPosition(Side::Red) - position(g->object())).normalized(); }
    // Pushes along `aim`, lets go and steps until the release is read.
    void fire(Vec2 aim) {
        push(Side::Blue, aim);
        step(3);
        release(Side::Blue);
        step(2);
        ASSERT_EQ(tally(Side::Blue).powers, 1) << "the release fired";
        EXPECT_EQ(g->Cooldown, Gauntlet::kPowerCooldown);
        EXPECT_EQ(g->UltTime, Gauntlet::kUltSteps - 1);
        EXPECT_EQ(g->imageGant->color, game::ready::Black);
        EXPECT_EQ(g->autreImageGant->color, game::ready::Black);
    }
    bool gloveShows(const SceneObject& glove) const {
        bool shows = false;
        glove.forEachComponent<SpriteRenderer>([&](SpriteRenderer& s) { shows = shows || s.enabled(); });
        return shows;
    }
    bool gloveSolid(const SceneObject& glove) const {
        bool solid = false;
        glove.forEachComponent<Collider>([&](Collider& c) { solid = solid || (c.enabled() && !c.isTrigger()); });
        return solid;
    }
};

} // namespace

TEST_F(PunchScenario, TheGlovesRocketAlongTheAimAtTheReleaseThenBothFistsFlyOff) {
    ready();
    const Vec2 aim = towardsRed();
    fire(aim);
    const Vec2 locked = g->power;
    EXPECT_GT(dot(locked, aim), 0.95f);
    // The stick swings the other way: the rocket keeps its aim.
    push(Side::Blue, {-aim.x, -aim.y});
    int rocketing = 0;
    while (g->UltTime > Gauntlet::kLaunchAt) {
        if (g->Propulse1->activeSelf() && g->Propulse2->activeSelf()) ++rocketing;
        step(1);
        ASSERT_EQ(g->power, locked) << "the aim is locked until the fists are off";
    }
    release(Side::Blue);
    EXPECT_GE(rocketing, 27) << "the jets burn while the gloves rocket";
    EXPECT_FALSE(g->Propulse1->activeSelf());
    EXPECT_FALSE(g->glovesShown());
    EXPECT_FALSE(gloveShows(g->object()));
    EXPECT_FALSE(gloveShows(*g->AutreGloves));
    EXPECT_FALSE(gloveSolid(g->object()));
    EXPECT_FALSE(gloveSolid(*g->AutreGloves));
    for (SceneObject* fist : {g->PunchJet1, g->PunchJet2}) {
        ASSERT_TRUE(fist->activeSelf());
        const Vec2 v = fist->getComponent<RigidBody>()->velocity();
        EXPECT_NEAR(v.magnitude(), 50.0f, 4.0f) << "the impulse of 25 on a fist of 0.5";
        EXPECT_GT(dot(v.normalized(), locked), 0.99f) << "along the locked aim";
    }
    int hidden = 0;
    while (!g->glovesShown() && hidden < 100) {
        step(1);
        ++hidden;
    }
    EXPECT_EQ(hidden, Gauntlet::kLaunchAt - Gauntlet::kShowAt);
    EXPECT_TRUE(gloveShows(g->object()));
    EXPECT_TRUE(gloveSolid(*g->AutreGloves));
}

TEST_F(PunchScenario, TheFistsHitTheOtherFighterAndGoOutBeforeThePunchIsReady) {
    ready();
    const float hpBefore = hp(Side::Red);
    fire(towardsRed());
    step(Gauntlet::kUltSteps - Gauntlet::kLaunchAt);
    for (int i = 0; i < 40 && hp(Side::Red) == hpBefore; ++i) step(1);
    EXPECT_LT(hp(Side::Red), hpBefore) << "the fists hit red";
    while (g->Cooldown > 1) {
        ASSERT_EQ(g->imageGant->color, game::ready::Black) << "black while it recovers";
        step(1);
    }
    EXPECT_FALSE(g->PunchJet1->activeSelf()) << "the fists are out of the fight";
    EXPECT_FALSE(g->PunchJet2->activeSelf());
    EXPECT_EQ(g->imageGant->color, game::ready::White) << "white again when ready";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 2) << "and it fires again";
}

TEST_F(PunchScenario, AReleaseWhileThePunchRecoversIsNoPower) {
    ready();
    fire({1, 0});
    step(Gauntlet::kUltSteps + 10);
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    EXPECT_EQ(g->UltTime, 0);
}

TEST_F(PunchScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the rocket punch";
    ready();
    fire(towardsRed());
    step(15);
    screenshot(std::string(dir) + "/punch-rocket-1280x720.png", 1280, 720);
    step(Gauntlet::kUltSteps - Gauntlet::kLaunchAt - 15 + 6);
    screenshot(std::string(dir) + "/punch-fists-1280x720.png", 1280, 720);
    screenshot(std::string(dir) + "/punch-fists-800x600.png", 800, 600);
}
