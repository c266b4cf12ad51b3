#pragma once
// The story levels' lock system. For now only the arena of the level being played, which the
// fight scene reads.

#include "game/GameStatics.h"

namespace game {

class LevelLockSystem {
public:
    // Arena number of the story level being played; the fight builds arena mapValue - 1.
    static inline int mapValue = 0;
    static inline const ResetBetweenRuns statics_{mapValue};
};

} // namespace game
