/*
 * Shows the second network's rewarded video and raises ischeckWatchvedio, but only once the
 * instance, online() and ad availability checks all pass.
 */
#include "game/ads/WatchVideo.h"

#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"

namespace game {

void WatchVideo::CallRewardedAd() {
    AdmobIntilization* admob = AdmobIntilization::_instance;
    if (!admob || !online(*this) || !admob->HasRewardedAvaiable()) return;
    ischeckWatchvedio = true;
    admob->ShowRewardAd();
}

} // namespace game
