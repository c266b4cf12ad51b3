// The sword in the real fight scene: a dash released with a full gauge into the other head takes
// the head's share of the blade's damage and counts one power for its side; a release while
// the gauge refills is no power at all.
#include <gtest/gtest.h>

#include <vector>

#include "scenarios/WeaponScenario.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/melee/Sword.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class SwordScenario : public weaponscenario::WeaponScenario {
protected:
    // Blue's sword, a full gauge, and red standing still within a dash's reach (about 7 units
    // of travel) without its own sword in the way.
    game::Sword& readyToDash() {
        boot({.blue = 1, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pinFighter(Side::Red, {-6, 0});
        game::Sword& sword = driver<game::Sword>(Side::Blue);
        step(200);
        EXPECT_LE(sword.Propulsion, game::Sword::kGaugeFull) << "the gauge is full";
        return sword;
    }
    // Aims from the blade at the red head for a few steps, then lets go.
    void dashAtTheRedHead() {
        for (int i = 0; i < 4; ++i) {
            push(Side::Blue, (headPosition(Side::Red) - weaponPosition(Side::Blue)).normalized());
            step(1);
        }
        release(Side::Blue);
    }
};

} // namespace

TEST_F(SwordScenario, ADashIntoTheRedHeadTakesTheHeadsShareAndCountsOnePower) {
    game::Sword& sword = readyToDash();
    const auto& hits = *weapon(Side::Blue)->getComponent<game::WeaponCollisionManager>();
    dashAtTheRedHead();
    std::vector<float> falls;
    float last = hp(Side::Red);
    for (int i = 0; i < 90 && falls.empty(); ++i) {
        step(1);
        if (hp(Side::Red) != last) falls.push_back(last - hp(Side::Red));
        last = hp(Side::Red);
    }
    EXPECT_GT(sword.RecupHit, 0) << "the release started a dash";
    ASSERT_FALSE(falls.empty()) << "the dash reached red";
    EXPECT_NEAR(falls.front(), hits.effectiveDamage() / 1.2f, 1e-5f) << "the first hit was on the head";
    EXPECT_GT(hp(Side::Red), 0) << "decisive, not instant";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    EXPECT_GE(tally(Side::Blue).hits, 1);
    EXPECT_NEAR(tally(Side::Blue).damage, 1 - hp(Side::Red), 1e-5f) << "the tally holds the health red lost";
    EXPECT_EQ(tally(Side::Red).powers, 0);
}

TEST_F(SwordScenario, AReleaseWhileTheGaugeRefillsIsNoPower) {
    game::Sword& sword = readyToDash();
    dashAtTheRedHead();
    step(120);   // the dash and its recovery are over; the gauge is refilling
    ASSERT_EQ(sword.RecupHit, 0);
    ASSERT_GT(sword.Propulsion, game::Sword::kGaugeFull);
    pushAndRelease(Side::Blue, {1, 0});
    EXPECT_EQ(sword.RecupHit, 0) << "no dash";
    EXPECT_EQ(tally(Side::Blue).powers, 1) << "only the first release was a power";
}
