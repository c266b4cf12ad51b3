// The bow in the real fight scene: held on red's head, an arrow leaves every 50 steps, flies
// under gravity turned along its flight, sticks in red's head and red's bar falls by the head's
// share of the arrow's damage; it retires seven steps later, its splinters where it was. The
// release's translucent dash makes a ghost of the fighter for 60 steps and gives back exactly
// what it changed: the bow stays a weapon. Arrows shot into the void come back to the bow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenarios/WeaponScenario.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/shooters/Arc.h"
#include "game/weapons/shooters/arrow.h"

namespace layers = game::layers;

using namespace eng;
using weaponscenario::Side;

namespace {

class BowScenario : public weaponscenario::WeaponScenario {
protected:
    game::Arc* bow = nullptr;

    // Blue's bow against red standing still within a bow shot, without its sword.
    void face(eng::Vec2 redMovedBy) {
        boot({.blue = 7, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pinFighter(Side::Red, redMovedBy);
        bow = &driver<game::Arc>(Side::Blue);
    }
    // The bow held still, pointing from where it is to `target` (its +y is the shot's way).
    void holdBowAt(Vec2 target) {
        for (RigidBody* rb : bodies(Side::Blue)) rb->setConstraints(FreezeAll);
        const Vec2 d = target - weaponPosition(Side::Blue);
        weapon(Side::Blue)->transform().setAngle(std::atan2(d.y, d.x) * 57.29578f - 90);
    }
};

} // namespace

TEST_F(BowScenario, AnArrowEveryFiftyStepsFliesUnderGravityAndSticksInTheRedHeadForTheHeadsShare) {
    face({-5, 0.4f});
    holdBowAt(headPosition(Side::Red));
    push(Side::Blue, {1, 0});
    std::vector<int> shots;
    SceneObject* first = nullptr;
    for (int i = 0; i < 140; ++i) {
        const int out = bow->SuperBullet.inUse();
        step(1);
        if (bow->SuperBullet.inUse() > out) {
            shots.push_back(bow->timeFirsAtt);
            for (SceneObject* a : bow->SuperBullet.objects())
                if (a->activeSelf() && !first) first = a;
        }
        if (first) break;
    }
    ASSERT_NE(first, nullptr) << "the bow shot";
    auto& flight = *first->getComponent<game::arrow>();
    RigidBody& body = *first->getComponent<RigidBody>();
    const float g = rt.scene().physics().gravity().y * body.gravityScale() * 0.02f;
    const float hpBefore = hp(Side::Red);
    const float headShare = first->getComponent<game::WeaponCollisionManager>()->effectiveDamage() / 1.2f;
    int flightSteps = 0;
    while (!flight.HasTouch && flightSteps < 60) {
        const Vec2 v = body.velocity();
        step(1);
        ++flightSteps;
        if (flight.HasTouch) break;
        EXPECT_NEAR(body.velocity().y - v.y, g, 1e-3f) << "falling under gravity, step " << flightSteps;
        EXPECT_NEAR(first->transform().angle(), std::atan2(v.y, v.x) * 57.29578f - 90, 1e-2f) << "along its flight";
    }
    ASSERT_TRUE(flight.HasTouch) << "it reached red";
    EXPECT_GT(flightSteps, 3);
    EXPECT_NEAR(hpBefore - hp(Side::Red), headShare, 1e-5f) << "stuck in the head";
    EXPECT_EQ(tally(Side::Blue).powers, 0) << "arrows are the bow's shots, not its power";
    const Vec2 stuckAt = position(*first);
    step(6);
    EXPECT_TRUE(first->activeSelf());
    step(1);
    EXPECT_FALSE(first->activeSelf()) << "retired in the 7th step after its contact";
    EXPECT_TRUE(flight.shootExplosion->activeSelf());
    EXPECT_NEAR((position(*flight.shootExplosion) - stuckAt).magnitude(), 0, 0.5f);

    // The next arrows, 50 steps apart.
    for (int i = 0; i < 110; ++i) {
        const int out = bow->SuperBullet.inUse();
        step(1);
        if (bow->SuperBullet.inUse() > out) shots.push_back(bow->timeFirsAtt);
    }
    ASSERT_GE(shots.size(), 3u);
    EXPECT_EQ(shots[1] - shots[0], game::Arc::kShotEvery);
    EXPECT_EQ(shots[2] - shots[1], game::Arc::kShotEvery);
}

TEST_F(BowScenario, TheDashMakesAGhostForSixtyStepsAndGivesBackExactlyWhatItChanged) {
    face({0, 0});
    pastTheArming();
    SceneObject& torso = part(Side::Blue, names(Side::Blue).torso);
    SceneObject* bowObject = weapon(Side::Blue);
    const int bowLayer = bowObject->layer();
    ASSERT_EQ(bowLayer, layers::BlueWeapon);
    const Vec2 torsoBefore = position(torso);
    std::vector<std::pair<SpriteRenderer*, float>> alphas;
    part(Side::Blue, names(Side::Blue).root).forEachComponentInChildren<SpriteRenderer>(
        [&](SpriteRenderer& s) { alphas.push_back({&s, s.color.a}); });
    pushAndRelease(Side::Blue, {1, 0});   // the dash fires in its last step
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    EXPECT_TRUE(bow->ghost().active());
    EXPECT_EQ(torso.layer(), layers::Untouchable);
    EXPECT_FLOAT_EQ(torso.getComponent<SpriteRenderer>()->color.a, game::Ghost::kAlpha);
    EXPECT_EQ(bow->gunsprite->color, game::Arc::kDashing);
    step(game::Arc::kUltRecovery - game::Arc::kDashEndsAt - 1);
    EXPECT_EQ(torso.layer(), layers::Untouchable) << "a ghost for 60 steps";
    EXPECT_GT(position(torso).x - torsoBefore.x, 1.5f) << "thrown along the aim";
    step(1);
    EXPECT_FALSE(bow->ghost().active());
    // Every part with a sprite is on its own layer again, and the bow never left its own.
    part(Side::Blue, names(Side::Blue).root).forEachComponentInChildren<SpriteRenderer>([&](SpriteRenderer& s) {
        SceneObject& o = s.object();
        if (&o == bowObject || o.compareTag(game::tags::Weapon)) EXPECT_EQ(o.layer(), layers::BlueWeapon) << o.name();
        else EXPECT_EQ(o.layer(), layers::BlueParts) << o.name();
    });
    for (auto [sprite, alpha] : alphas) EXPECT_FLOAT_EQ(sprite->color.a, alpha) << sprite->object().name();
    EXPECT_EQ(bowObject->layer(), bowLayer);
    step(game::Arc::kDashEndsAt);
    EXPECT_EQ(bow->gunsprite->color, game::Arc::kDashing);
    step(1);
    EXPECT_NE(bow->gunsprite->color, game::Arc::kDashing) << "201 steps after the dash the bow may arm again";
}

TEST_F(BowScenario, ArrowsShotIntoTheVoidComeBackToTheBow) {
    face({0, 0});
    holdBowAt(weaponPosition(Side::Blue) + Vec2{0, 10});
    push(Side::Blue, {0, 1});
    int shots = 0;
    for (int i = 0; i < 700; ++i) {
        const int out = bow->SuperBullet.inUse();
        step(1);
        if (bow->SuperBullet.inUse() <= out) continue;
        ++shots;
        // The newest arrow flies off where there is nothing to touch.
        for (SceneObject* a : bow->SuperBullet.objects())
            if (a->activeSelf() && a->getComponent<Lifetime>()->elapsed == 1) {
                a->transform().setPosition({0, 500, 0});
                a->getComponent<RigidBody>()->setVelocity({0, 40});
            }
    }
    EXPECT_GE(bow->SuperBullet.size(), 1);
    EXPECT_GT(shots, bow->SuperBullet.size()) << "more shots than arrows: those that touched nothing came back";
    EXPECT_GE(shots, 12) << "one every 50 steps";
}
