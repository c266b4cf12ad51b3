// The whip in the real fight scene: its rope follows the arm (every point a number, near the
// arm, none at the world's origin), a full stick flings the tip out to about 10 units and a
// resting stick brings it back, a flick cracks it (no power move: the round's tally counts
// none), its tip hits the other fighter, and it cracks and hits in AI-vs-AI rounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/weapons/melee/WhipCrack.h"
#include "game/weapons/melee/fouet.h"
#include "engine/render/LineRenderer.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class WhipScenario : public weaponscenario::WeaponScenario {
protected:
    game::fouet* whip = nullptr;
    game::WhipCrack* crack = nullptr;

    void bootWhip(const weaponscenario::Fight& f) {
        boot(f);
        whip = &driver<game::fouet>(Side::Blue);
        crack = whip->getComponent<game::WhipCrack>();
        ASSERT_NE(crack, nullptr);
    }
    Vec2 arm() const { return position(*whip->Bras); }
    Vec2 tipFromArm() const { return position(whip->object()) - arm(); }
    // The rope as a player sees it after this frame: every point a number, the tip, the middle
    // twice and the arm, no further from the arm than `reach`.
    void expectRopeOnTheWhip(float reach) const {
        const LineRenderer& rope = *whip->filDuYoyo;
        ASSERT_GE(rope.positionCount(), 4);
        const Vec3 a = whip->Bras->transform().position();
        const Vec3 t = whip->transform().position();
        for (int i = 0; i < rope.positionCount(); ++i) {
            const Vec3 p = rope.getPosition(i);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "point " << i;
            ASSERT_LE((p - a).magnitude(), reach) << "point " << i << " near the arm";
        }
        ASSERT_EQ(rope.getPosition(0), t);
        ASSERT_EQ(rope.getPosition(1), (t + a) * 0.5f);
        ASSERT_EQ(rope.getPosition(3), a);
    }
};

} // namespace

TEST_F(WhipScenario, TheRopeFollowsTheArmWhereverTheStickSwingsIt) {
    bootWhip({.blue = 1, .red = 1, .blueComponent = "whip"});
    pastTheOpening();
    ASSERT_GT(arm().magnitude(), 1.0f) << "the arm stands away from the world's origin";
    // Each way and back, so that the fighter it drags along stays off the spikes.
    for (int k = 0; k < 16; ++k) {
        const float a = (float(k / 2) * 45.0f + (k % 2 ? 180.0f : 0.0f)) * kDeg2Rad;
        push(Side::Blue, {std::cos(a), std::sin(a)});
        for (int i = 0; i < 25; ++i) {
            step(1);
            ASSERT_EQ(game::RoundLog::roundsDecided, 0) << "the round goes on";
            expectRopeOnTheWhip(2 * whip->springReach);
        }
    }
}

TEST_F(WhipScenario, AFullStickFlingsTheTipTenUnitsOutAndARestingStickBringsItBack) {
    bootWhip({.blue = 1, .red = 1, .blueComponent = "whip"});
    pastTheOpening();
    pinFighter(Side::Blue, {0, 0});   // the arm stands; the whip frees its tip again
    step(60);
    EXPECT_LT(tipFromArm().magnitude(), 4.0f) << "hanging from the hand";
    push(Side::Blue, {1, 0});
    float farthest = 0;
    for (int i = 0; i < 120; ++i) {
        step(1);
        farthest = std::max(farthest, tipFromArm().x);
    }
    const Vec2 target = whip->PositionCible->position().xy() - arm();
    EXPECT_NEAR(target.x, 10, 1e-3f) << "the target sits 40 * 0.25 out";
    EXPECT_GT(farthest, 9.0f) << "flung out to the target";
    EXPECT_LT(farthest, 2 * 10.0f) << "and not much past it";
    EXPECT_LT((tipFromArm() - target).magnitude(), 4.0f) << "swinging about the target";
    release(Side::Blue);
    step(200);
    EXPECT_LT(tipFromArm().magnitude(), 4.0f) << "back at the hand";
}

TEST_F(WhipScenario, AFlickCracksTheWhipButFiresNoPowerMove) {
    bootWhip({.blue = 1, .red = 1, .blueComponent = "whip"});
    pastTheOpening();
    pinFighter(Side::Blue, {0, 0});
    pastTheArming();
    ASSERT_LE(whip->Cooldown, 0) << "ready when the weapons may arm";
    SceneObject* flash = crack->flash;
    bool flashSeen = false;
    for (int k = 0; k < 8; ++k) {
        push(Side::Blue, k % 2 ? Vec2{1, 0.2f} : Vec2{-1, 0.2f});
        for (int i = 0; i < 20; ++i) {
            step(1);
            flashSeen = flashSeen || flash->activeSelf();
        }
    }
    EXPECT_GE(crack->cracks, 3) << "cracks at the turns";
    EXPECT_TRUE(flashSeen);
    EXPECT_EQ(tally(Side::Blue).powers, 0) << "the whip has no power move";
}

TEST_F(WhipScenario, TheTipHitsTheOtherFighterAndTheOtherWeaponBrakesIt) {
    bootWhip({.blue = 1, .red = 1, .blueComponent = "whip"});
    pastTheOpening();
    pinFighter(Side::Blue, {0, 0});
    // Red stands within the whip's reach, its sword held out towards blue.
    const Vec2 gap = headPosition(Side::Red) - headPosition(Side::Blue);
    pinFighter(Side::Red, {6 - gap.x, 0});
    // Lashes out at red from the hand and lets the tip drop back, a few times.
    bool braked = false;
    for (int k = 0; k < 6 && !(braked && tally(Side::Blue).hits > 0); ++k) {
        push(Side::Blue, {1, 0});
        for (int i = 0; i < 50; ++i) {
            step(1);
            braked = braked || whip->stopCounter == game::fouet::kBrakeSteps;
        }
        release(Side::Blue);
        step(60);
    }
    EXPECT_GT(tally(Side::Blue).hits, 0) << "the tip's hits";
    EXPECT_LT(hp(Side::Red), 1.0f);
    EXPECT_NEAR(tally(Side::Blue).damage, 1 - hp(Side::Red), 1e-5f);
    EXPECT_TRUE(braked) << "a clash with the red sword braked the tip";
}

TEST_F(WhipScenario, ItCracksAndHitsInAiRounds) {
    bootWhip({.blue = 1, .red = 1, .aiLevel = 5, .demo = true, .blueAiLevel = 5, .blueComponent = "whip"});
    int cracks = 0, hits = 0, rounds = 0;
    for (; rounds < 2; ++rounds) {
        const int decided = game::RoundLog::roundsDecided;
        for (int i = 0; i < 4000 && game::RoundLog::roundsDecided == decided; ++i) {
            step(1);
            expectRopeOnTheWhip(2 * whip->springReach);
        }
        ASSERT_GT(game::RoundLog::roundsDecided, decided) << "round " << rounds + 1 << " is decided";
        cracks += crack->cracks;
        hits += tally(Side::Blue).hits;
        ASSERT_TRUE(nextRound(400));
        whip = &driver<game::fouet>(Side::Blue);
        crack = whip->getComponent<game::WhipCrack>();
    }
    EXPECT_GT(cracks, 0);
    EXPECT_GT(hits, 0);
}

// The whip's crack as a player sees it, at three screen sizes, when DUEL_WEAPON_SHOTS names a
// folder to write them to.
TEST_F(WhipScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the whip's crack";
    bootWhip({.blue = 1, .red = 1, .blueComponent = "whip"});
    pastTheOpening();
    const Vec2 gap = headPosition(Side::Red) - headPosition(Side::Blue);
    pinFighter(Side::Red, {7 - gap.x, 0});
    push(Side::Blue, {-1, 0.3f});
    step(30);
    push(Side::Blue, {1, 0.15f});
    const int before = crack->cracks;
    for (int i = 0; i < 60 && crack->cracks == before; ++i) step(1);
    step(2);
    for (auto [w, h] : {std::pair{1280, 720}, {800, 600}, {2400, 1080}})
        screenshot(std::string(dir) + "/whip-" + std::to_string(w) + "x" + std::to_string(h) + ".png", w, h);
}
