// The portal gun in the real fight scene: with blue's two portals out at (-5, 2) and (5, 2),
// red's torso entering the first carries every red body to the second the next step, each
// keeping its place in the fighter, and red is solid again 9 steps later, standing on the
// ground, not in it; a portal fired by blue's stick leaves the gun and counts one power.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Layers.h"
#include "game/weapons/space/PortalController.h"
#include "game/weapons/space/PortalGun.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

constexpr Vec2 kA{-5, 2}, kB{5, 2};

class PortalGunScenario : public weaponscenario::WeaponScenario {
protected:
    game::PortalGun* gun = nullptr;

    // Moves the side's whole fighter by `by`, leaving it free.
    void shiftFighter(Side side, Vec2 by) {
        for (RigidBody* rb : bodies(side)) rb->transform().setPosition(rb->transform().position() + Vec3(by.x, by.y, 0));
    }
    // Blue's portals parked at A and B, open (past their opening block); the fighters kept
    // clear of them, red's sword away.
    void portalsOut() {
        boot({.blue = 16, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        shiftFighter(Side::Blue, {-3.5f, 0});
        shiftFighter(Side::Red, {3.5f, 0});
        gun = &driver<game::PortalGun>(Side::Blue);
        gun->SuperBullet1->transform().setPosition({kA.x, kA.y, 0});
        gun->SuperBullet2->transform().setPosition({kB.x, kB.y, 0});
        gun->SuperBullet1->setActive(true);
        gun->SuperBullet2->setActive(true);
        step(game::PortalController::kOpeningSteps + 2);
    }
    Vec2 torso(Side side) const { return position(part(side, names(side).torso)); }
    // Blue aims up and lets go; the sticks take the device's input in their per-frame hook, so
    // the weapon reads the release in the next frame's step.
    void shoot() {
        pushAndRelease(Side::Blue, {0, 1});
        step();
    }
    std::vector<Collider*> colliders(Side side) const {
        return part(side, names(side).root).getComponentsInChildren<Collider>();
    }
};

} // namespace

TEST_F(PortalGunScenario, RedsTorsoEnteringTheFirstPortalCarriesEveryRedBodyToTheSecond) {
    portalsOut();
    step(20);   // red settles where it stands
    // Red walks into A: its torso at A's x, standing as it stood (its middle 3 up, its lower end inside A's ring).
    shiftFighter(Side::Red, {kA.x - torso(Side::Red).x, 0});
    ASSERT_LT((torso(Side::Red) - kA).magnitude(), 1.3f);
    const Vec2 torsoBefore = torso(Side::Red);
    std::vector<Vec2> before;
    for (RigidBody* rb : bodies(Side::Red)) before.push_back(rb->position());
    const size_t solid = colliders(Side::Red).size();
    step();
    const std::vector<RigidBody*> red = bodies(Side::Red);
    ASSERT_EQ(red.size(), before.size());
    // At the second portal...
    EXPECT_NEAR(torso(Side::Red).x, kB.x, 0.05f);
    EXPECT_NEAR(torso(Side::Red).y, torsoBefore.y + (kB.y - kA.y), 0.1f) << "at the height it went in";
    // ... with every body in its place around the torso, as it was one step before (moving every
    // body onto one point would put them all at B).
    size_t torsoIndex = 0;
    for (size_t i = 0; i < red.size(); ++i)
        if (red[i]->object().name() == names(Side::Red).torso) torsoIndex = i;
    for (size_t i = 0; i < red.size(); ++i) {
        const Vec2 was = before[i] - before[torsoIndex], is = red[i]->position() - red[torsoIndex]->position();
        EXPECT_NEAR(is.x, was.x, 0.05f) << red[i]->object().name();
        EXPECT_NEAR(is.y, was.y, 0.05f) << red[i]->object().name();
    }
    auto enabled = [&] {
        size_t n = 0;
        for (Collider* c : colliders(Side::Red)) n += c->enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(enabled(), 0u) << "non-solid while it is carried";
    step(8);
    EXPECT_EQ(enabled(), 0u);
    step();
    EXPECT_EQ(enabled(), solid) << "solid again 9 steps after the move, every collider it had";
    const PhysicsWorld& world = rt.scene().physics();
    for (RigidBody* rb : bodies(Side::Red))
        EXPECT_EQ(world.overlapPoint(rb->position(), layerBit(game::layers::Ground), false), nullptr)
            << rb->object().name() << " inside the ground";
}

TEST_F(PortalGunScenario, AShotOfTheStickPutsAPortalOutAndCountsOnePower) {
    boot({.blue = 16, .red = 1});
    weapon(Side::Red)->setActive(false);
    pastTheArming();
    gun = &driver<game::PortalGun>(Side::Blue);
    ASSERT_FALSE(gun->SuperBullet2->activeSelf());
    shoot();
    EXPECT_TRUE(gun->SuperBullet2->activeSelf()) << "the first shot fires the second portal";
    EXPECT_FALSE(gun->SuperBullet1->activeSelf());
    auto* closed = gun->SuperBullet2->getComponent<game::PortalController>()->PortalFermer;
    step();
    EXPECT_TRUE(closed->activeSelf()) << "closed while its partner is not out";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    step(game::PortalGun::kShotCooldown + 2);
    shoot();
    step();
    EXPECT_TRUE(gun->SuperBullet1->activeSelf());
    EXPECT_FALSE(closed->activeSelf()) << "open once both are out";
    EXPECT_EQ(tally(Side::Blue).powers, 2);
}

TEST_F(PortalGunScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the portals";
    boot({.blue = 16, .red = 1});
    pastTheArming();
    gun = &driver<game::PortalGun>(Side::Blue);
    // Each shot: the gun turned along the aim first, then let go.
    auto aimAndShoot = [&](Vec2 aim) {
        push(Side::Blue, aim);
        step(30);
        release(Side::Blue);
        step(2);
    };
    aimAndShoot({-0.6f, 0.8f});
    step(8);
    screenshot(std::string(dir) + "/portal-shot-1280x720.png", 1280, 720);
    step(game::PortalGun::kShotCooldown);
    aimAndShoot({0.7f, 0.7f});
    step(game::PortalController::kOpeningSteps + 30);
    for (auto [w, h] : {std::pair{1280, 720}, {800, 600}})
        screenshot(std::string(dir) + "/portal-open-" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
}
