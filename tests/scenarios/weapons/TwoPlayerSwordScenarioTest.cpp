// The two-player sword in the real fight scene, two players on one screen: the gauge fills
// and a release dashes along the aim, carrying the fighter, until the gauge runs out (one power
// for the side); a release in the refill that follows is lost, and the sword dashes again once
// the gauge is back at -3.1; a dash into the other fighter pushes it and takes no health; a
// clash with the other blade freezes the steering; and the AI fires it in AI-vs-AI rounds,
// which only a knock-out decides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/weapons/melee/EpeDoublePlayer.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

constexpr const char* kName = "two-player-sword";

class TwoPlayerSwordScenario : public weaponscenario::WeaponScenario {
protected:
    game::EpeDoublePlayer* sword = nullptr;

    void bootSwords(weaponscenario::Fight f) {
        f.blueComponent = kName;
        f.redComponent = kName;
        boot(f);
        sword = &driver<game::EpeDoublePlayer>(Side::Blue);
    }
    // Steps until the blue gauge lets a release dash.
    void chargeBlue() {
        for (int i = 0; i < 400 && sword->Propulsion > game::EpeDoublePlayer::kDashFrom; ++i) step(1);
        ASSERT_LE(sword->Propulsion, game::EpeDoublePlayer::kDashFrom);
    }
    // Aims right for a few steps and lets go; the step after returns with the dash begun.
    void dashRight() {
        push(Side::Blue, {1, 0});
        step(3);
        release(Side::Blue);
        step(2);
    }
};

} // namespace

TEST_F(TwoPlayerSwordScenario, ADashCarriesTheFighterAlongTheAimUntilTheGaugeRunsOut) {
    bootSwords({});
    weapon(Side::Red)->setActive(false);
    pastTheArming();
    chargeBlue();
    const Vec2 blade0 = weaponPosition(Side::Blue), head0 = headPosition(Side::Blue);
    dashRight();
    ASSERT_GT(sword->RecupHit, 95) << "the release started the dash";
    EXPECT_TRUE(sword->Gaz->activeSelf()) << "the jet shows";
    EXPECT_EQ(tally(Side::Blue).powers, 1);
    int steps = 2;
    float lowest = blade0.y, highest = blade0.y;
    while (!sword->zeroAtteintGaz && steps < 100) {
        step(1);
        ++steps;
        lowest = std::min(lowest, weaponPosition(Side::Blue).y);
        highest = std::max(highest, weaponPosition(Side::Blue).y);
    }
    ASSERT_TRUE(sword->zeroAtteintGaz) << "the gauge ran out";
    EXPECT_GT(steps, 55) << "3.4 at 0.07 a step, less the refill";
    EXPECT_LT(steps, 80);
    EXPECT_FALSE(sword->Gaz->activeSelf());
    const Vec2 blade = weaponPosition(Side::Blue), head = headPosition(Side::Blue);
    EXPECT_GT(blade.x - blade0.x, 3.0f) << "the blade dashed right";
    EXPECT_LT(highest - lowest, 1.5f) << "along the aim";
    EXPECT_GT(head.x - head0.x, 3.0f) << "carrying its fighter";
}

TEST_F(TwoPlayerSwordScenario, AReleaseInTheRefillIsLostAndTheSwordDashesAgainFromMinusThreePointOne) {
    bootSwords({});
    weapon(Side::Red)->setActive(false);
    pastTheArming();
    chargeBlue();
    dashRight();
    for (int i = 0; i < 150 && sword->RecupHit > 0; ++i) step(1);
    ASSERT_EQ(sword->RecupHit, 0);
    pushAndRelease(Side::Blue, {-1, 0});
    EXPECT_EQ(sword->RecupHit, 0) << "the gauge is refilling";
    int refill = 0;
    while (sword->Propulsion > game::EpeDoublePlayer::kDashFrom && refill < 400) {
        step(1);
        ++refill;
    }
    EXPECT_GT(refill, 9 * 20) << "about eleven ticks of 0.4 s";
    EXPECT_LT(refill, 12 * 20 + 40);
    dashRight();
    EXPECT_GT(sword->RecupHit, 95) << "dashes again before the gauge is full";
    EXPECT_EQ(tally(Side::Blue).powers, 2);
}

TEST_F(TwoPlayerSwordScenario, ADashIntoTheOtherFighterPushesItAndTakesNoHealth) {
    bootSwords({});
    weapon(Side::Red)->setActive(false);
    pastTheArming();
    // Red stands a dash away, to the right.
    const Vec2 gap = headPosition(Side::Red) - headPosition(Side::Blue);
    for (RigidBody* rb : bodies(Side::Red)) rb->transform().setPosition(rb->transform().position() + Vec3(5 - gap.x, 0, 0));
    chargeBlue();
    const float red0 = headPosition(Side::Red).x;
    dashRight();
    step(60);
    ASSERT_NE(sword->rbautre, nullptr) << "it hit something";
    EXPECT_EQ(sword->rbautre->object().transform().parent()->object().name(), std::string(names(Side::Red).root))
        << "a red part";
    EXPECT_GT(headPosition(Side::Red).x - red0, 1.0f) << "pushed away";
    EXPECT_FLOAT_EQ(hp(Side::Red), 1) << "no health taken";
    EXPECT_EQ(tally(Side::Blue).hits, 0);
}

TEST_F(TwoPlayerSwordScenario, AClashWithTheOtherBladeFreezesTheSteering) {
    bootSwords({});
    pastTheArming();
    const Vec2 gap = headPosition(Side::Red) - headPosition(Side::Blue);
    pinFighter(Side::Red, {4 - gap.x, 0});
    chargeBlue();
    auto& red = driver<game::EpeDoublePlayer>(Side::Red);
    // A clash sets the freeze (rv / 1.5, at most 70); without one it falls by one a step.
    int clashes = 0, longest = 0, redLongest = 0;
    dashRight();
    for (int i = 0; i < 100; ++i) {
        const int before = sword->choctime;
        step(1);
        if (sword->choctime != std::max(before - 1, 0)) {
            ++clashes;
            longest = std::max(longest, sword->choctime);
        }
        redLongest = std::max(redLongest, red.choctime);
    }
    EXPECT_GT(clashes, 0) << "the blades clashed";
    EXPECT_GT(longest, 0);
    EXPECT_LE(longest, game::EpeDoublePlayer::kMaxFreeze);
    EXPECT_GT(redLongest, 0) << "both blades felt it";
    release(Side::Blue);
    pinFighter(Side::Blue, {-6, 0});   // apart again
    step(game::EpeDoublePlayer::kMaxFreeze);
    EXPECT_EQ(sword->choctime, 0) << "the freeze wears off";
}

TEST_F(TwoPlayerSwordScenario, TheAiFiresItInRoundsThatOnlyAKnockOutDecides) {
    std::vector<game::RoundResult> rounds;
    game::RoundLog::listener = [&](const game::RoundResult& r) { rounds.push_back(r); };
    bootSwords({.aiLevel = 6, .demo = true, .blueAiLevel = 6});
    int powersBlue = 0, powersRed = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6000 && int(rounds.size()) == round; ++i) step(1);
        ASSERT_EQ(int(rounds.size()), round + 1) << "round " << round + 1 << " is decided";
        powersBlue += rounds.back().blue.powers;
        powersRed += rounds.back().red.powers;
        EXPECT_EQ(rounds.back().reason, "knock-out");
        EXPECT_FLOAT_EQ(rounds.back().hpBlue, 1);
        EXPECT_FLOAT_EQ(rounds.back().hpRed, 1);
        ASSERT_TRUE(nextRound(400));
    }
    EXPECT_GT(powersBlue, 0);
    EXPECT_GT(powersRed, 0);
}

// The dash as a player sees it, at three screen sizes, when DUEL_WEAPON_SHOTS names a folder to
// write them to.
TEST_F(TwoPlayerSwordScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the two-player sword's dash";
    bootSwords({});
    pastTheArming();
    chargeBlue();
    screenshot(std::string(dir) + "/two-player-sword-ready-1280x720.png", 1280, 720);
    dashRight();
    step(10);
    for (auto [w, h] : {std::pair{1280, 720}, {800, 600}, {2400, 1080}})
        screenshot(std::string(dir) + "/two-player-sword-dash-" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
}
