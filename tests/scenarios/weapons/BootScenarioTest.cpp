// The boots and the sneakers in the real fight scene: the legs swing at 2000 degrees a second;
// the power kicks the boot up, lifting the fighter, and the kick stays live until the boot's
// next contact or the end of the 200-step cool-down; a live kick into red explodes there,
// once, hurting red and throwing red away.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.h"
#include "game/fighters/Jambe.h"
#include "game/weapons/melee/Boot.h"
#include "MeleeScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

struct FootCase {
    const char* name;
    int row;
};

class BootScenario : public weaponscenario::MeleeScenario, public ::testing::WithParamInterface<FootCase> {
protected:
    game::Boot* kick = nullptr;

    void readyToKick() {
        boot({.blue = GetParam().row, .red = GetParam().row});
        pastTheOpening();
        kick = &driver<game::Boot>(Side::Blue);
        pastTheArming();
    }
    // The upward momentum of blue's fighter, boots included.
    float lift() const {
        float p = 0;
        for (RigidBody* rb : bodies(Side::Blue)) p += rb->mass() * rb->velocity().y;
        return p;
    }
};

} // namespace

TEST_P(BootScenario, TheKickLiftsTheFighterAndStaysLiveUntilTheCooldownEnds) {
    readyToKick();
    EXPECT_FLOAT_EQ(kick->vite->revSpeed, game::Boot::kLegSwing);
    EXPECT_FLOAT_EQ(kick->vite2->revSpeed, game::Boot::kLegSwing);
    push(Side::Blue, {1, 0});
    step(4);
    release(Side::Blue);
    step(1);   // the sticks take the release; the boot reads it in the next step
    const float before = lift();
    const float bootY = kick->rb->position().y;
    step(1);
    ASSERT_EQ(kick->Cooldown, game::Boot::kCooldown) << "the release kicked";
    EXPECT_GT(lift() - before, 50) << "most of the kick's 75 lifts the whole fighter";
    EXPECT_TRUE(kick->GoOn);
    float highest = bootY;
    for (int i = 0; i < 15; ++i) {
        step(1);
        highest = std::max(highest, kick->rb->position().y);
    }
    EXPECT_GT(highest - bootY, 0.5f) << "the boot went up";
    // Red is far away: the kick meets nothing and stays live to the end of the cool-down.
    step(game::Boot::kCooldown - 18);
    EXPECT_TRUE(kick->GoOn);
    EXPECT_FALSE(kick->ExplosionYoyo->activeSelf());
    step(3);
    EXPECT_EQ(kick->Cooldown, 0);
    EXPECT_FALSE(kick->GoOn) << "no longer live once ready again";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

TEST_P(BootScenario, ALiveKickIntoRedExplodesAtTheBootOnce) {
    readyToKick();
    weapon(Side::Red)->setActive(false);
    weapon(Side::Red, 1)->setActive(false);
    // Red just past the reach of blue's swinging boots, at the height a kick reaches.
    const Vec2 foot = kick->rb->position();
    moveFighter(Side::Red, foot + Vec2{1.6f, 0.4f} - position(part(Side::Red, names(Side::Red).torso)));
    pinFighter(Side::Red, {0, 0});
    push(Side::Blue, {1, 0});
    step(4);
    release(Side::Blue);
    step(2);
    ASSERT_EQ(kick->Cooldown, game::Boot::kCooldown) << "the release kicked";
    int explosions = 0;
    Vec2 bootAtExplosion, explosionAt;
    bool was = false;
    for (int i = 0; i < 150; ++i) {
        const Vec2 bootNow = kick->rb->position();
        step(1);
        const bool now = kick->ExplosionYoyo->activeSelf();
        if (now && !was) {
            ++explosions;
            bootAtExplosion = bootNow;
            explosionAt = kick->ExplosionYoyo->transform().position().xy();
        }
        was = now;
    }
    ASSERT_EQ(explosions, 1) << "the live kick's first contact, and only that one";
    EXPECT_LT(distance(explosionAt, bootAtExplosion), 0.6f) << "where the boot was";
    EXPECT_FALSE(kick->GoOn);
    EXPECT_LT(hp(Side::Red), 1) << "red was hurt";
}

INSTANTIATE_TEST_SUITE_P(Footwear, BootScenario,
                         ::testing::Values(FootCase{"Boots", 8}, FootCase{"Sneakers", 11}),
                         [](const auto& c) { return std::string(c.param.name); });
