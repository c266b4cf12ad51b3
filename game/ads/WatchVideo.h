#pragma once
// The legacy watch-video button: asks the second network for its rewarded video directly. It
// puts no handler in the reward slot: the handler last put there is paid.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class WatchVideo : public eng::Component {
public:
    static inline bool ischeckWatchvedio = false;
    static inline const ResetBetweenRuns statics_{ischeckWatchvedio};

    void CallRewardedAd();
};

} // namespace game
