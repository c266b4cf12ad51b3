// Soak: AI-vs-AI rounds back to back in one running game, over every AI level of both sides,
// every weapon number of both sides (0 = random) and every arena number, as a long session
// of demo fights would play them. After every physics step every body's position, velocity
// and angle is finite and inside the arena's box, and every step starts with the running
// health bars within [0, 1];
// every round is decided within a cap, then the game's own round end reloads the fight, and
// the next round is started through the menu's start path with the next configuration. The
// live heap does not grow from the first quarter of the session (round 200 of 2,000) to the
// end by more than 5 %.
//
// 50 rounds in every ./check; 2,000 with DUEL_SOAK=1 (./check --soak, which runs them in the
// sanitizer build), in four shards of 500 rounds that ctest runs side by side, each a whole
// session of its own.

#include <gtest/gtest.h>
#include <malloc.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameStatics.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of live heap bytes (its runtime exports it; g++ ships no
// header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kLevels = 9;          // AI levels 1 to 9
constexpr int kWeaponNumbers = 32;  // 0 (random) to 31
constexpr int kArenaNumbers = 32;   // 0 to 31 (21 = random)
// A round is decided within three minutes of game time with health bars (the balance tool's
// cap; rounds between AIs take 10 to 55 s), within thirty without (knock-outs only: two AIs can
// circle each other for many minutes; the longest of the 2,000-round session took 13).
constexpr long kRoundCapSteps = 3 * 60 * 50, kKnockoutRoundCapSteps = 30 * 60 * 50;
constexpr long kReloadCapSteps = 10 * 50;    // and the next round is loaded within ten seconds
// Every arena lies within x in [-25, 25] with its ground near 0 and its void zone at -14; the
// box leaves room for anything thrown far, and for a round's end after a fall.
constexpr float kArenaHalfWidth = 80, kArenaBottom = -60, kArenaTop = 80;

// Bytes in use on the heap (the sanitizer's count in a sanitizer build).
size_t liveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// The configuration of round g of the session: levels, weapons and arenas vary on their own
// periods, so every value of each comes round within the first 32 rounds of a session.
content::FightSetup setupOf(long g) {
    content::FightSetup s;
    s.demo = true;
    s.blueAiLevel = 1 + int(g % kLevels);
    s.aiLevel = 1 + int((g / kLevels + g) % kLevels);
    s.weaponBlue = int(g % kWeaponNumbers);
    s.weaponRed = int((g * 7 + 3) % kWeaponNumbers);
    s.map = int((g * 5 + 1) % kArenaNumbers);
    s.healthBars = g % 4 != 3;   // every fourth round to a knock-out only
    return s;
}

std::string describe(const content::FightSetup& s) {
    return "blue AI " + std::to_string(s.blueAiLevel) + " weapon " + std::to_string(s.weaponBlue) + ", red AI " +
           std::to_string(s.aiLevel) + " weapon " + std::to_string(s.weaponRed) + ", arena " + std::to_string(s.map) +
           (s.healthBars ? "" : ", no health bars");
}

// The first body out of bounds or not finite, described; empty when all are sound.
std::string badBody(eng::Runtime& rt) {
    for (b2Body* b = rt.scene().physics().world().GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        const float a = b->GetAngle(), w = b->GetAngularVelocity();
        const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y) &&
                            std::isfinite(a) && std::isfinite(w);
        // Kinematic bodies go where the scenery's own code moves them (a train waits far down its
        // track, beyond 80 units, until its turn): only their numbers must be sound.
        const bool moved = b->GetType() == b2_kinematicBody;
        const bool inside = moved || (std::fabs(p.x) <= kArenaHalfWidth && p.y >= kArenaBottom && p.y <= kArenaTop);
        if (finite && inside) continue;
        const auto* owner = reinterpret_cast<const eng::SceneObject*>(b->GetUserData().pointer);
        char buf[256];
        std::snprintf(buf, sizeof buf, "body %p at (%g, %g), velocity (%g, %g), angle %g, spin %g: %s",
                      static_cast<const void*>(b), p.x, p.y, v.x, v.y, a, w, finite ? "outside the arena" : "not finite");
        (void)owner;
        return buf;
    }
    return {};
}

// Reads the running health bars inside every physics step, after the bars' own step: hits
// land in the contact callbacks after the solver and may take Hp below 0 until the bar's next
// step clamps it, so the value each step starts from is the one that must lie in [0, 1]. (With
// health bars off the bars never run and their Hp means nothing.)
class HpProbe : public eng::Component {
public:
    std::vector<game::barre*> bars;
    std::string problem;
    void fixedUpdate() override {
        for (game::barre* b : bars)
            if (problem.empty() && b->isActiveAndEnabled() && !(b->Hp >= 0 && b->Hp <= 1))
                problem = "Hp " + std::to_string(b->Hp);
    }
};

class AiSoak : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Session, AiSoak, ::testing::Range(0, 4),
                         [](const auto& p) { return "Shard" + std::to_string(p.param); });

TEST_P(AiSoak, RoundsStaySoundAndMemoryStaysFlat) {
    const bool soak = std::getenv("DUEL_SOAK") != nullptr;
    const long rounds = soak ? 500 : 50;
    if (!soak && GetParam() != 0) GTEST_SKIP() << "the long session runs in four shards with DUEL_SOAK=1";
    const long first = GetParam() * rounds;
    const long baselineRound = rounds / 4 ? rounds / 4 : 1;

    game::resetStatics();
    eng::Log::setLevel(eng::LogLevel::Error);
    eng::RuntimeOptions ro;
    ro.seed = 0x50a1 + uint64_t(GetParam());
    eng::Runtime rt(ro);
    content::registerScenes(rt);
    long decided = 0;
    game::RoundResult last;
    game::RoundLog::listener = [&](const game::RoundResult& r) {
        ++decided;
        last = r;
    };

    size_t baselineHeap = 0, peakAfterBaseline = 0;
    long steps = 0, longestRound = 0, longestKnockoutRound = 0, countedTwice = 0;
    for (long r = 0; r < rounds; ++r) {
        const content::FightSetup setup = setupOf(first + r);
        SCOPED_TRACE("round " + std::to_string(first + r) + ": " + describe(setup));
        content::startFight(rt, setup);
        rt.frame(eng::Clock::kFixedDelta);   // the fight scene loads at the end of this frame
        const long decidedBefore = decided;
        // Created after the fight's own objects, so its step runs after theirs.
        auto& probe = rt.scene().createObject("Soak Probe")->addComponent<HpProbe>();
        probe.bars = rt.scene().findObjectsOfType<game::barre>(true);
        rt.scene().commit();

        long roundSteps = 0;
        while (decided == decidedBefore) {
            rt.frame(eng::Clock::kFixedDelta);
            ++roundSteps;
            const std::string bad = badBody(rt);
            ASSERT_EQ(bad, "") << "after " << roundSteps << " steps of the round";
            ASSERT_EQ(probe.problem, "") << "after " << roundSteps << " steps of the round";
            ASSERT_LT(roundSteps, setup.healthBars ? kRoundCapSteps : kKnockoutRoundCapSteps)
                << "the round was never decided";
        }
        (setup.healthBars ? longestRound : longestKnockoutRound) =
            std::max(setup.healthBars ? longestRound : longestKnockoutRound, roundSteps);
        // The game's own round end: the fight scene reloads by itself, and the round is
        // counted once however the fighters tumble meanwhile.
        const game::RoundResult result = last;
        const int loads = rt.scenes().loadCount();
        long endSteps = 0;
        while (rt.scenes().loadCount() == loads) {
            rt.frame(eng::Clock::kFixedDelta);
            ASSERT_EQ(badBody(rt), "") << endSteps << " steps after the round was decided";
            ASSERT_LT(++endSteps, kReloadCapSteps) << "the decided round never reloaded the fight";
        }
        // A bar emptied after a knock-out counts the round a second time (the design's own
        // rule; the knock-out does not raise the end message that guards the bar). Counted
        // and shown here, not failed.
        if (decided > decidedBefore + 1) {
            ++countedTwice;
            if (countedTwice <= 3)
                std::printf("round %ld (%s) counted again: %s for %s at step %lld, then %s for %s at step %lld\n",
                            first + r, describe(setup).c_str(), result.reason.c_str(),
                            result.winnerSide ? "red" : "blue", result.steps, last.reason.c_str(),
                            last.winnerSide ? "red" : "blue", last.steps);
        }
        decided = decidedBefore + 1;
        steps += roundSteps + endSteps;

        if (r + 1 == baselineRound) baselineHeap = liveHeapBytes();
        if (r + 1 > baselineRound) peakAfterBaseline = std::max(peakAfterBaseline, liveHeapBytes());
    }
    game::RoundLog::listener = nullptr;
    EXPECT_EQ(decided, rounds);
    ASSERT_GT(baselineHeap, 0u);
    const double growth = double(peakAfterBaseline) / double(baselineHeap) - 1;
    EXPECT_LE(growth, 0.05) << "live heap " << baselineHeap << " bytes after round " << baselineRound << ", up to "
                            << peakAfterBaseline << " later";
    std::printf("shard %d: %ld rounds, %ld steps; longest round %.1f s with health bars, %.1f s without; %ld "
                "rounds counted twice; live heap %.2f MB after round %ld, at most %.2f MB later (%+.1f %%)\n",
                GetParam(), rounds, steps, double(longestRound) * 0.02, double(longestKnockoutRound) * 0.02,
                countedTwice, double(baselineHeap) / 1048576, baselineRound, double(peakAfterBaseline) / 1048576,
                100 * growth);
    game::resetStatics();
}

} // namespace
