#pragma once
// Story levels and tournaments take the result of a one-player round here (their own
// bookkeeping replaces the analytics and the interstitial); unset until they are built.

#include <functional>

#include "game/GameStatics.h"

namespace game {

struct TournamentRounds {
    static inline std::function<void(bool playerWon)> handOver;
    static inline const ResetBetweenRuns statics_{handOver};
};

} // namespace game
