// The katana in the real fight: its power sets the blade ablaze for exactly 148 steps of ten
// times the steering, in which the blade swings up to a stick held up where the plain steering
// cannot lift it; the blaze shows while it lasts, and the symbol takes the ready colour again
// 375 steps after the power.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/weapons/melee/katana.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class KatanaScenario : public weaponscenario::SymbolScenario {
protected:
    // Points the blade right, then holds the stick up: the steps until the blade points up
    // (within 37 degrees), at most `limit`.
    int stepsToSwingUp(int limit) {
        RigidBody& blade = *weapon(Side::Blue)->getComponent<RigidBody>();
        push(Side::Blue, {1, 0});
        step(30);
        push(Side::Blue, {0, 1});
        for (int n = 1; n <= limit; ++n) {
            step(1);
            const float a = blade.rotation() * kPi / 180;
            if (std::cos(a) > 0.8f) return n;
        }
        return limit + 1;
    }
};

} // namespace

TEST_F(KatanaScenario, ItsBlazeGivesTheBladeTenTimesTheSteeringForExactly148Steps) {
    fight(14);
    auto& k = driver<game::katana>(Side::Blue);
    const float plain = k.maniment;
    aimAndRelease({1, 0});
    EXPECT_EQ(k.maniment, 10 * plain);
    ASSERT_NE(k.fire, nullptr);
    EXPECT_TRUE(k.fire->activeInHierarchy()) << "the blade burns";

    EXPECT_LE(stepsToSwingUp(40), 40) << "ablaze, the blade swings up to the stick";

    // Steps since the power, by the cool-down's count.
    auto sincePower = [&] { return game::katana::kCooldown - k.Cooldown; };
    while (k.maniment == 10 * plain && sincePower() < 400) step(1);
    EXPECT_EQ(sincePower(), 148) << "the steering of 148 steps was the blaze's";
    EXPECT_EQ(k.maniment, plain);
    EXPECT_FALSE(k.fire->activeInHierarchy()) << "the blaze is out";

    EXPECT_GT(stepsToSwingUp(40), 40) << "the plain steering does not lift it in as many steps";
    EXPECT_EQ(tally(Side::Blue).powers, 1);

    const Color ready{0, 1, 1, 1};
    while (k.symboleUlt->color != ready && sincePower() < 1000) step(1);
    EXPECT_EQ(sincePower(), 375) << "the symbol shows the power ready again";
}
