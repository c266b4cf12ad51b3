#pragma once
// What the menu needs of the ad layer, and nothing more; the ad layer installs both.
//
// `request`: a rewarded video that unlocks the item on show. It answers at most once, later,
// on the main thread: `paid` when the player watched the video to its reward, never for a
// video skipped, failed or not shown. The answer may come after the menu is gone: the menu's
// handler checks that first. Unset (no ad layer): the watch-video button asks for nothing.
//
// `hideLargeBanner`: hides the large banner (the menu keeps it hidden outside its settings
// panel). Unset: nothing to hide.

#include <functional>

#include "game/GameStatics.h"

namespace game {

class MenuAds {
public:
    using Paid = std::function<void()>;
    static inline std::function<void(Paid paid)> request;
    static inline std::function<void()> hideLargeBanner;
    static inline const ResetBetweenRuns statics_{request, hideLargeBanner};
};

} // namespace game
