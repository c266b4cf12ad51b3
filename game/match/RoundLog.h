#pragma once
// The result of every round as it is decided, for the round report, the demo's round limit
// and the balance tools. The round-end bookkeeping calls report(); nothing else depends on it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/GameStatics.h"

namespace game {

// What one side's weapons did in a round.
struct SideTally {
    int powers = 0;     // power moves fired
    int hits = 0;       // damaging contacts
    float damage = 0;   // health taken from the other side
};

struct RoundResult {
    int round = 0;                 // 1 for the first round decided in this run
    int winnerSide = -1;           // 0 = blue, 1 = red
    std::string reason;            // "knock-out", "empty bar" or "game over" (survival)
    std::string mode = "duel";     // "duel", "survival", "story", "tournament" or "online"
    int level = 0;                 // the story level played (story and tournament), else 0
    float score = 0;               // the survival run's score
    long long steps = 0;           // physics steps from the fight scene's load to the decision
    float hpBlue = 1, hpRed = 1;
    int weaponBlue = 0, weaponRed = 0;   // as configured (0 = random)
    int aiLevelBlue = 0, aiLevelRed = 0; // 0 = a human side (or the practice's training dummy)
    std::string practiceWeapon;          // a practice: blue's weapon by name (a component has no number)
    uint64_t seed = 0;
    SideTally blue, red;                 // what each side's weapons did since the round began
};

class RoundLog {
public:
    static inline std::function<void(const RoundResult&)> listener;
    static inline int roundsDecided = 0;
    static inline long long roundStartStep = 0;
    static inline std::array<SideTally, 2> tally{};   // blue, red: the round being fought
    static inline RoundResult lastRound;   // the round decided last (the instant replay reads it)
    // Every damaging contact as it lands, with where (the practice arena's damage numbers).
    static inline std::function<void(bool red, float damage, eng::Vec2 at)> hitLanded;
    static inline const ResetBetweenRuns statics_{listener, roundsDecided, roundStartStep, tally, lastRound, hitLanded};

    // A new round's weapons are chosen: the tally starts again.
    static void startRound() { tally = {}; }
    // The weapon kit's call when a side's power move fires.
    static void powerFired(bool red) { ++tally[red ? 1 : 0].powers; }
    // A damaging contact of a side's weapon at `at` and the health it took.
    static void hit(bool red, float damage, eng::Vec2 at = {}) {
        SideTally& t = tally[red ? 1 : 0];
        ++t.hits;
        t.damage += damage;
        if (hitLanded) hitLanded(red, damage, at);
    }

    static void report(RoundResult r) {
        r.round = ++roundsDecided;
        r.blue = tally[0];
        r.red = tally[1];
        lastRound = r;
        if (listener) listener(r);
    }
    static std::string toJson(const RoundResult& r);
};

} // namespace game
