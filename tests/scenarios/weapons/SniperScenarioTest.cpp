// The sniper rifle in the real fight scene: its bullets leave every 55 steps with their damage
// set, and its heavy bullet, fired at red, flies out of the barrel and takes red's health with
// one power counted.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/shooters/Sniper.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

// Both tests call bootSniper first, since `sniper` is null until the fight has booted and the
// driver can be looked up.
class SniperScenario : public weaponscenario::WeaponScenario {
protected:
    game::Sniper* sniper = nullptr;

    void bootSniper() {
        boot({.blue = 21, .red = 1});
        sniper = &driver<game::Sniper>(Side::Blue);
    }
    // Shifts every body by the same offset, so the fighter keeps its pose and its parts keep their
    // distances from each other.
    void moveFighter(Side side, Vec2 by) {
        for (RigidBody* rb : bodies(side)) rb->transform().setPosition(rb->transform().position() + Vec3(by.x, by.y, 0));
    }
    Vec2 atRed() const { return (position(part(Side::Red, names(Side::Red).torso)) - weaponPosition(Side::Blue)).normalized(); }
};

} // namespace

TEST_F(SniperScenario, BulletsEveryFiftyFiveStepsIntoTheSkyEachWithItsDamage) {
    bootSniper();
    push(Side::Blue, {0, 1});
    std::vector<int> shots;
    // A shot shows as a rise in the bullets in use across one step, and is logged with the counter
    // as it stands after that step: 101, then 101 + 55 = 156, up to 321; the next, 376, lies past
    // the limit of 330.
    while (sniper->timeFirsAtt < 330) {
        const int before = sniper->arrow.inUse();
        step(1);
        if (sniper->arrow.inUse() > before) shots.push_back(sniper->timeFirsAtt);
    }
    EXPECT_EQ(shots, (std::vector<int>{101, 156, 211, 266, 321})) << "no reload; bullets come back by their lifetime";
    for (SceneObject* b : sniper->arrow.objects())
        EXPECT_FLOAT_EQ(b->getComponent<game::WeaponCollisionManager>()->DAMAGE, game::Sniper::kShotDamage);
}

TEST_F(SniperScenario, TheHeavyBulletFliesOutOfTheBarrelAndTakesRedsHealth) {
    bootSniper();
    weapon(Side::Red)->setActive(false);
    pastTheOpening();
    pastTheArming();
    moveFighter(Side::Red, {-4, 0});
    // The aim is taken afresh before each step because both fighters move. At least 5 steps run,
    // then the loop ends once the barrel is within about 6 degrees of red's torso (cosine 0.995),
    // or after 90 steps regardless.
    for (int i = 0; i < 90 && (i < 5 || dot(atRed(), sniper->transform().up()) < 0.995f); ++i) {
        push(Side::Blue, atRed());
        step(1);
    }
    release(Side::Blue);
    step(2);
    ASSERT_EQ(sniper->Cooldown, game::Sniper::kPowerCooldown);
    SceneObject* heavy = sniper->SuperBullet;
    ASSERT_TRUE(heavy->activeSelf());
    EXPECT_GT(dot(heavy->getComponent<RigidBody>()->velocity().normalized(), sniper->transform().up()), 0.95f)
        << "out of the muzzle";
    const float before = hp(Side::Red);
    const auto& hits = *heavy->getComponent<game::WeaponCollisionManager>();
    bool hit = false;
    for (int i = 0; i < 40 && !hit; ++i) {
        step(1);
        // Half the effective damage is enough: from a health of 1, an effective damage of 0.4
        // would need 0.8 or less. The 1e-5 absorbs float rounding.
        hit = hp(Side::Red) <= before - hits.effectiveDamage() * 0.5f + 1e-5f;
    }
    EXPECT_TRUE(hit) << "at least a limb's share of the heavy bullet's damage";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}
