// The boomerang in the real fight scene, fought with by its name: thrown along the aim it spins
// out with its trail, turns back and is caught again in the hand; thrown at the other fighter it
// hits once with its thrown strength, shows its burst and goes untouchable for 17 steps; AI
// rounds throw it on both sides. With DUEL_WEAPON_SHOTS set to a folder, its flight is drawn there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/physics/Joint.h"
#include "game/Layers.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/space/Boomerang.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

constexpr int kRing = 22;   // the dojo: nothing knocks out

// The tests share the boomerang pointer, which stays null until bootBoomerang sets it;
// throwTowards and fromArm read through it, so bootBoomerang must run first. The AI rounds call
// boot directly and use neither helper.
class BoomerangScenario : public weaponscenario::WeaponScenario {
protected:
    game::Boomerang* boomerang = nullptr;

    // Red's weapon is put away before the opening is stepped through, so it takes no part in the
    // fight; redArmed leaves it out.
    void bootBoomerang(bool redArmed = false) {
        boot({.blue = 1, .red = 1, .arena = kRing, .blueComponent = "boomerang"});
        if (!redArmed) weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pastTheArming();
        boomerang = &driver<game::Boomerang>(Side::Blue);
    }
    // It returns void because the ASSERT macros return from the function they stand in.
    void throwTowards(Vec2 aim) {
        const int before = tally(Side::Blue).powers;
        push(Side::Blue, aim.normalized());
        step(2);
        release(Side::Blue);
        // Stepping stops as soon as the power tally rises, within three steps, so callers start
        // counting close to the throw itself.
        for (int i = 0; i < 3 && tally(Side::Blue).powers == before; ++i) step(1);
        ASSERT_EQ(tally(Side::Blue).powers, before + 1) << "thrown";
        ASSERT_FALSE(boomerang->held());
    }
    float fromArm() const { return distance(weaponPosition(Side::Blue), position(*boomerang->bras)); }
};

} // namespace

TEST_F(BoomerangScenario, ThrownItSpinsOutTurnsBackAndIsCaughtInTheHand) {
    bootBoomerang();
    pinFighter(Side::Red, {12, 0});
    throwTowards({1, 0.3f});
    EXPECT_TRUE(boomerang->trail->activeSelf()) << "its trail while it flies";
    EXPECT_FLOAT_EQ(boomerang->BoomStat->DAMAGE, game::Boomerang::kThrownDamage);
    float farthest = 0, fastestSpin = 0;
    int flown = 0;
    // The cap of 200 steps ends the loop if the boomerang is not caught, and the assertion after
    // it then fails. The maxima are taken each step because both values have changed again by the
    // catch.
    for (; flown < 200 && !boomerang->held(); ++flown) {
        step(1);
        farthest = std::max(farthest, fromArm());
        fastestSpin = std::max(fastestSpin, std::fabs(boomerang->rb->angularVelocity()));
    }
    ASSERT_TRUE(boomerang->held()) << "caught";
    // flown starts at 0 once throwTowards has returned, so steps already run in there are not in
    // it; the bound leaves two steps of slack.
    EXPECT_GE(flown, game::Boomerang::kCatchAfter - 2);
    EXPECT_GT(farthest, 7) << "out";
    EXPECT_GT(fastestSpin, 600) << "spinning, degrees a second";
    EXPECT_FALSE(boomerang->trail->activeSelf());
    EXPECT_FLOAT_EQ(boomerang->BoomStat->DAMAGE, game::Boomerang::kHeldDamage);
    step(10);
    EXPECT_LT(fromArm(), 0.5f) << "in the hand";
}

TEST_F(BoomerangScenario, ThrownAtTheOtherFighterItHitsOnceWithItsThrownStrength) {
    bootBoomerang();
    pinFighter(Side::Red, {-7, 0});   // red stands some 7 units off, and does not flinch
    const float hp0 = hp(Side::Red);
    // A reference, so the checks below read the strength as it stands at the hit, not as it was
    // before the throw.
    const auto& hits = *boomerang->BoomStat;
    throwTowards(headPosition(Side::Red) - weaponPosition(Side::Blue));
    int hitAt = -1;
    // The loop ends in the very step that lowers red's bar, so the layer and the burst are checked
    // at that moment. A hit in the first step gives 0, which is why -1 stands for none.
    for (int i = 0; i < 40 && hitAt < 0; ++i) {
        step(1);
        if (hp(Side::Red) < hp0) hitAt = i;
    }
    ASSERT_GE(hitAt, 0) << "it reached red";
    // An effective damage of 0.24, for example, must cost red 0.2, give or take 0.02.
    EXPECT_NEAR(hp0 - hp(Side::Red), hits.effectiveDamage() / 1.2f, 0.02f) << "a head hit, thrown strength";
    EXPECT_FLOAT_EQ(hits.DAMAGE, game::Boomerang::kThrownDamage);
    EXPECT_EQ(weapon(Side::Blue)->layer(), game::layers::Untouchable) << "untouchable after the hit";
    EXPECT_TRUE(boomerang->explosion->activeSelf()) << "its burst";
    const float after = hp(Side::Red);
    // 15 steps stay inside the 17 untouchable ones; the 5 that follow make 20, past their end.
    step(15);
    EXPECT_EQ(hp(Side::Red), after) << "one throw hits once";
    step(5);
    EXPECT_EQ(weapon(Side::Blue)->layer(), game::layers::BlueWeapon) << "back on its layer";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

TEST_F(BoomerangScenario, BothSidesThrowTheirBoomerangsInAiRounds) {
    boot({.blue = 1, .red = 1, .seed = 6, .aiLevel = 5, .demo = true, .blueAiLevel = 5, .blueComponent = "boomerang",
          .redComponent = "boomerang"});
    int blue = 0, red = 0;
    for (int round = 0; round < 3 && (blue == 0 || red == 0); ++round) {
        // Round 0 runs while no round is decided, round 1 while one is, each for at most 3000
        // steps.
        for (int i = 0; i < 3000 && game::RoundLog::roundsDecided == round; ++i) step(1);
        blue += tally(Side::Blue).powers;
        red += tally(Side::Red).powers;
        ASSERT_TRUE(nextRound(400));
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, 0);
}

TEST_F(BoomerangScenario, ItsFlightAsAPlayerSeesIt) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the flight";
    bootBoomerang(true);
    throwTowards({1, 0.35f});
    step(9);
    // The first pair is spelled out because the list's element type is deduced from it. No step is
    // taken between the sizes, so both show the same moment.
    for (auto [w, h] : {std::pair{1280, 720}, {800, 600}})
        screenshot(std::string(dir) + "/boomerang-" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
}
