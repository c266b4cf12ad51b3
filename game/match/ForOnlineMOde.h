#pragma once
// The online-style presentation's shared state that other parts of the match flow read.

#include "game/GameStatics.h"

namespace game {

class ForOnlineMOde {
public:
    static inline bool ischeckOnlinemode = false;
    // Index of the opponent's look and online identity.
    static inline int randNUmer = 0;
    static inline const ResetBetweenRuns statics_{ischeckOnlinemode, randNUmer};
};

} // namespace game
