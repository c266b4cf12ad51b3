// The bazooka in the real fight scene: its rocket, fired at red, flies unturned, bursts on
// contact into its blast and throws red's parts away, with one power counted; aimed steeply
// down, its power is a rocket jump that lifts the whole fighter.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "game/weapons/shooters/Bazouka.h"
#include "game/weapons/shooters/ball.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class BazookaScenario : public weaponscenario::WeaponScenario {
protected:
    game::Bazouka* bazooka = nullptr;

    void bootBazooka() {
        // Red takes catalogue weapon 1 as a plain target. boot() has to come first, because
        // driver() looks the component up in the scene it builds.
        boot({.blue = 26, .red = 1});
        bazooka = &driver<game::Bazouka>(Side::Blue);
    }
    // Shifts each body by the same offset, so the fighter keeps its pose. Unlike pinFighter it
    // freezes nothing, so a blast can still throw the fighter.
    void moveFighter(Side side, Vec2 by) {
        for (RigidBody* rb : bodies(side)) rb->transform().setPosition(rb->transform().position() + Vec3(by.x, by.y, 0));
    }
    // The tube's mouth points along its own -y.
    Vec2 mouth() const { return -bazooka->transform().up(); }
    Vec2 atRed() const { return (position(part(Side::Red, names(Side::Red).torso)) - weaponPosition(Side::Blue)).normalized(); }
    float torsoHeight(Side side) const { return position(part(side, names(side).torso)).y; }
};

} // namespace

TEST_F(BazookaScenario, TheRocketBurstsOnRedIntoItsBlastAndThrowsRedBack) {
    bootBazooka();
    // Keeps red's weapon out of the rocket's way, so that the rocket meets red's body.
    weapon(Side::Red)->setActive(false);
    pastTheOpening();
    pastTheArming();
    moveFighter(Side::Red, {-5, 0});
    // The aim is taken anew each step, as both fighters can move. At least five steps run, because
    // a pushed stick is read only a frame later; after that the loop ends once the mouth is within
    // about 14 degrees of red (cosine 0.97), or after 60 steps.
    for (int i = 0; i < 60 && (i < 5 || dot(atRed(), mouth()) < 0.97f); ++i) {
        push(Side::Blue, atRed());
        step(1);
    }
    release(Side::Blue);
    // The first step takes in the release and the second fires, so the exact cooldown is compared
    // right after the shot.
    step(2);
    ASSERT_EQ(bazooka->Cooldown, game::Bazouka::kPowerCooldown);
    SceneObject* rocket = bazooka->SuperBullet;
    ASSERT_TRUE(rocket->activeSelf());
    EXPECT_GT(dot(rocket->getComponent<RigidBody>()->velocity().normalized(), mouth()), 0.9f) << "out of the mouth";
    SceneObject* blast = rocket->getComponent<game::ball>()->shootExplosion;
    const float redX = position(part(Side::Red, names(Side::Red).torso)).x;
    // Stops on the first step that shows the blast, so its distance to red is measured before red
    // is thrown far.
    for (int i = 0; i < 60 && !blast->activeSelf(); ++i) step(1);
    ASSERT_TRUE(blast->activeSelf()) << "the rocket burst";
    EXPECT_FALSE(rocket->activeSelf());
    EXPECT_LT((position(*blast) - position(part(Side::Red, names(Side::Red).torso))).magnitude(), 3) << "on red";
    step(10);
    EXPECT_GT(position(part(Side::Red, names(Side::Red).torso)).x, redX + 0.5f) << "thrown away from the blast";
    EXPECT_LT(hp(Side::Red), 1);
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

TEST_F(BazookaScenario, AimedSteeplyDownThePowerIsARocketJump) {
    bootBazooka();
    pastTheOpening();
    pastTheArming();
    const float ground = torsoHeight(Side::Blue);
    // A unit vector with y at -0.8 points about 53 degrees below the horizontal; the stick asks
    // for about 79.
    for (int i = 0; i < 60 && (i < 5 || mouth().y > -0.8f); ++i) {
        push(Side::Blue, {0.2f, -1});
        step(1);
    }
    // Read while the stick is still held, since the release changes the input.
    ASSERT_LT(bazooka->Power.y, game::Bazouka::kDownward);
    release(Side::Blue);
    step(2);
    ASSERT_EQ(bazooka->Cooldown, game::Bazouka::kPowerCooldown);
    EXPECT_EQ(bazooka->PowerRecul, game::Bazouka::kRocketJump);
    float highest = ground;
    for (int i = 0; i < 60; ++i) {
        step(1);
        // Keeps the peak, as the fighter may be down again by the last step.
        highest = std::max(highest, torsoHeight(Side::Blue));
    }
    EXPECT_GT(highest - ground, 2) << "the fighter is lifted off the ground";
}
