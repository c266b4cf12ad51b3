#pragma once
// The result of every round as it is decided, for the round report, the demo's round limit
// and the balance tools. The round-end bookkeeping calls report(); nothing else depends on it.

#include <cstdint>
#include <functional>
#include <string>

#include "game/GameStatics.h"

namespace game {

struct RoundResult {
    int round = 0;                 // 1 for the first round decided in this run
    int winnerSide = -1;           // 0 = blue, 1 = red
    std::string reason;            // "knock-out" or "empty bar"
    long long steps = 0;           // physics steps from the fight scene's load to the decision
    float hpBlue = 1, hpRed = 1;
    int weaponBlue = 0, weaponRed = 0;   // as configured (0 = random)
    int aiLevelBlue = 0, aiLevelRed = 0; // 0 = a human side
    uint64_t seed = 0;
};

class RoundLog {
public:
    static inline std::function<void(const RoundResult&)> listener;
    static inline int roundsDecided = 0;
    static inline long long roundStartStep = 0;
    static inline const ResetBetweenRuns statics_{listener, roundsDecided, roundStartStep};

    static void report(RoundResult r) {
        r.round = ++roundsDecided;
        if (listener) listener(r);
    }
    static std::string toJson(const RoundResult& r);
};

} // namespace game
