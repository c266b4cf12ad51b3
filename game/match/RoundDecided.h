#pragma once
// Whether the round in progress has been decided. Every way a round can end goes through
// decideRound() first: a knock-out contact, an emptied health bar, a survival game over. The
// first one decides; every later one in the same fight-scene load (a bar emptied after a head
// knock-out, a boot that passes both knock-out tests, the second bar of a two-player
// survival run) is told no and counts, pays and reports nothing. A survival revive reopens
// the round, so that the run's next game over is decided again.
//
// The flag belongs to the scene load it was set in: a reload starts undecided without anyone
// resetting it.

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/GameStatics.h"

namespace game {

struct RoundDecided {
    static inline int decidedInLoad = -1;   // the scene load whose round is decided; -1: none
    static inline const ResetBetweenRuns statics_{decidedInLoad};
};

inline bool roundDecided(const eng::Component& c) {
    return RoundDecided::decidedInLoad == c.runtime().scenes().loadCount();
}

// True for the call that decides the round; false when it was decided already.
inline bool decideRound(const eng::Component& c) {
    if (roundDecided(c)) return false;
    RoundDecided::decidedInLoad = c.runtime().scenes().loadCount();
    return true;
}

inline void reopenRound(const eng::Component& c) {
    if (roundDecided(c)) RoundDecided::decidedInLoad = -1;
}

} // namespace game
