// The pistol in the real fight scene: aimed from the start into the sky, where no bullet ever
// touches anything, it fires at steps 101, 141, 181 and 221 of its life, then reloads and fires
// again at 331: its bullets come back by their lifetime. Its spread leaves straight and 10
// degrees to either side, and a pellet that meets red spins red's torso off balance and gives
// it back; it counts one power and takes health.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/fighters/Equilibre.h"
#include "game/weapons/shooters/Gun.h"
#include "game/weapons/shooters/GunShell.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class GunScenario : public weaponscenario::WeaponScenario {
protected:
    game::Gun* gun = nullptr;

    void bootPistol() {
        boot({.blue = 4, .red = 1});
        gun = &driver<game::Gun>(Side::Blue);
    }
    static RigidBody& body(SceneObject* o) { return *o->getComponent<RigidBody>(); }
    static float heading(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }
    // Moves the side's whole fighter by `by`, free to move on from there.
    void moveFighter(Side side, Vec2 by) {
        for (RigidBody* rb : bodies(side)) rb->transform().setPosition(rb->transform().position() + Vec3(by.x, by.y, 0));
    }
    // From the pistol to red's upper torso.
    Vec2 atRed() const { return (position(part(Side::Red, names(Side::Red).torso)) - weaponPosition(Side::Blue)).normalized(); }
};

} // namespace

TEST_F(GunScenario, ShotsAtSteps101To221ThenTheReloadThenAt331WithEveryBulletBackByItsLifetime) {
    bootPistol();
    push(Side::Blue, {0, 1});   // into the sky: nothing to touch up there
    std::vector<int> shots;
    while (gun->timeFirsAtt < 380) {
        const int before = gun->arrow.inUse();
        step(1);
        if (gun->arrow.inUse() > before) shots.push_back(gun->timeFirsAtt);
    }
    EXPECT_EQ(shots, (std::vector<int>{101, 141, 181, 221, 331, 371}));
    EXPECT_EQ(gun->arrow.size(), 4) << "one magazine of bullets, each used again";
}

TEST_F(GunScenario, TheSpreadLeavesStraightAndTenDegreesToEitherSide) {
    bootPistol();
    pastTheOpening();
    pastTheArming();
    pushAndRelease(Side::Blue, {1, 0});
    ASSERT_EQ(gun->Cooldown, game::Gun::kPowerCooldown);
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    const float straight = heading(body(gun->SuperBullet).velocity());
    EXPECT_NEAR(heading(body(gun->SuperBullet1).velocity()) - straight, 10, 1);
    EXPECT_NEAR(heading(body(gun->SuperBullet2).velocity()) - straight, -10, 1);
    EXPECT_NEAR(straight, heading(gun->transform().up()), 1) << "along the barrel";
}

TEST_F(GunScenario, APelletThatMeetsRedSpinsItsTorsoOffBalanceThenGivesItBack) {
    bootPistol();
    weapon(Side::Red)->setActive(false);   // nothing in the way
    pastTheOpening();
    pastTheArming();
    moveFighter(Side::Red, {-8, 0});   // a few units in front of the pistol
    SceneObject& torso = part(Side::Red, names(Side::Red).torso);
    auto* balance = torso.getComponent<game::Equilibre>();
    const float drag = body(&torso).linearDrag();
    // Aimed until the barrel points at red (it swings round to the aim), then let go.
    for (int i = 0; i < 60 && (i < 5 || dot(atRed(), gun->transform().up()) < 0.97f); ++i) {
        push(Side::Blue, atRed());
        step(1);
    }
    release(Side::Blue);
    const float before = hp(Side::Red);
    bool spun = false;
    for (int i = 0; i < 80 && !spun; ++i) {
        step(1);
        for (SceneObject* p : {gun->SuperBullet, gun->SuperBullet1, gun->SuperBullet2})
            if (p->getComponent<game::GunShell>()->Etat && p->getComponent<game::GunShell>()->Parentstick == &part(Side::Red, names(Side::Red).root))
                spun = true;
    }
    ASSERT_TRUE(spun) << "a pellet reached red";
    EXPECT_FALSE(balance->enabled());
    EXPECT_FLOAT_EQ(body(&torso).linearDrag(), game::GunShell::kSpinDrag);
    EXPECT_LT(hp(Side::Red), before) << "the pellet's hit took health";
    step(game::GunShell::kSpinSteps);
    EXPECT_TRUE(balance->enabled()) << "given back";
    EXPECT_FLOAT_EQ(body(&torso).linearDrag(), drag);
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}
