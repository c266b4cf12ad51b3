#pragma once
// Who the computer plays beyond the red side of a one-player match: in the demo the blue
// fighter is driven by the same AI, with its own level, chasing the red torso.

#include "game/GameStatics.h"

namespace game {

struct AiSetup {
    static inline int blueAiLevel = 0;   // 0 = blue is a human
    static inline const ResetBetweenRuns statics_{blueAiLevel};
};

} // namespace game
