// The axe in the real fight: its power throws the fighter up and forward, the way the stick
// aimed, though the stick is let go; the fighter comes down with the axe slammed ahead of it,
// and where the axe meets the ground the shock comes out, once; the axe plays on the blue power
// layer until 120 steps after the power, and the torso turns freely again then.
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/weapons/melee/Hache.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;
namespace layers = game::layers;

namespace {

class AxeScenario : public weaponscenario::SymbolScenario {};

struct Aim {
    const char* name;
    float side;    // +1: towards red, -1: away
    float from;    // blue moved along the ground first, so that it lands on the arena
};

class AxeLeap : public AxeScenario, public ::testing::WithParamInterface<Aim> {};

} // namespace

TEST_P(AxeLeap, TheFighterLeapsTheWayTheStickAimedAndTheShockComesOutWhereTheAxeLands) {
    fight(19);
    moveFighter(Side::Blue, {GetParam().from, 0});
    auto& axe = driver<game::Hache>(Side::Blue);
    const float side = GetParam().side;
    push(Side::Blue, {side, 0});
    step(30);
    const Vec2 start = torsoPosition(Side::Blue);
    aimAndRelease({side, 0}, 0);
    auto sincePower = [&] { return game::Hache::kCooldown - axe.Cooldown; };
    EXPECT_EQ(weapon(Side::Blue)->layer(), layers::BlueSpecialWeapon);

    float highest = 0;
    int shocks = 0, landedAt = 0;
    Vec2 shockAt;
    bool wasOut = false;
    while (sincePower() < 120) {
        step(1);
        highest = std::max(highest, torsoPosition(Side::Blue).y - start.y);
        const bool out = axe.Montagne->activeSelf();
        if (out && !wasOut) {
            ++shocks;
            landedAt = sincePower();
            shockAt = position(*axe.Montagne);
        }
        wasOut = out;
    }
    EXPECT_GT(highest, 4) << "a leap, well above a jump";
    EXPECT_GT((torsoPosition(Side::Blue).x - start.x) * side, 4) << "forward, the way the stick aimed";
    EXPECT_EQ(shocks, 1) << "one shock for one power";
    EXPECT_GT(landedAt, 25) << "not in the first 25 steps";
    EXPECT_LT(landedAt, 90) << "where the axe lands";
    EXPECT_LT((shockAt - weaponPosition(Side::Blue)).magnitude(), 1.5f);

    EXPECT_EQ(weapon(Side::Blue)->layer(), layers::BlueWeapon) << "back 120 steps after the power";
    EXPECT_EQ(part(Side::Blue, game::names::Blue.torso).getComponent<RigidBody>()->constraints() & FreezeRotation, 0u);
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    EXPECT_EQ(game::RoundLog::roundsDecided, 0) << "it landed on the arena";
}

INSTANTIATE_TEST_SUITE_P(Aim, AxeLeap, ::testing::Values(Aim{"TowardsRed", 1, 0}, Aim{"AwayFromRed", -1, 10}),
                         [](const auto& c) { return std::string(c.param.name); });
