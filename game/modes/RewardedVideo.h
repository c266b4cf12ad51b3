#pragma once
// What a mode needs of the ad layer for a rewarded video, and nothing more: ask for one, and
// get exactly one answer later, never from inside the request: paid (the player watched it to
// its reward; once, however often a network reports it) or failed (no network could show one,
// it failed to display, or it was closed before its reward). The ad layer installs its
// provider here; without one every request fails.
//
// The caller's answers may come after the caller is gone (a scene reloaded while the video
// played): wrap them in the caller's Liveness (game/Liveness.h).

#include <functional>
#include <string>

#include "game/GameStatics.h"

namespace game {

class RewardedVideo {
public:
    using Paid = std::function<void()>;
    using Failed = std::function<void(const std::string& why)>;

    virtual ~RewardedVideo() = default;
    // `placement` names the offer in the ad reports ("RewardedRevive").
    virtual void request(const std::string& placement, Paid paid, Failed failed) = 0;

    // The installed provider (null: none, every request fails).
    static inline RewardedVideo* provider = nullptr;
    static inline const ResetBetweenRuns statics_{provider};
};

} // namespace game
