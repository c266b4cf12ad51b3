#include "game/ads/AdCaller.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/ads/FirebaseManager.h"

namespace game {

void AdCaller::awake() {
    if (_inst && _inst != this) return;
    _inst = this;
}

void AdCaller::onDestroy() {
    if (_inst == this) _inst = nullptr;
}

void AdCaller::callads() {
    ++requests_;
    if (!isShowAd) {
        eng::logInfo("ads", "wait 30 sec for ad");
        return;
    }
    ++attempts_;
    callads2();
    isShowAd = false;
    eng::logInfo("ads", "show int ad");
    schedule(time);
}

void AdCaller::callads2() {
    if (flagSet(*this, keys::NoAds) || !online(*this)) return;
    if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
}

void AdCaller::resetTimer() {
    if (FirebaseManager::Instance) time = float(FirebaseManager::TakeAdTimer);
    schedule(time);
    isShowAd = false;
}

// The one timer that opens the gate: a new reason to wait replaces the one before, so an
// earlier schedule can no longer open the gate in the middle of a later interval.
void AdCaller::schedule(double seconds) {
    eng::Scheduler& s = runtime().scheduler();
    if (timer_) s.cancel(timer_);
    opensAt_ = runtime().clock().time() + seconds;
    timer_ = s.invoke(this, seconds, [this] {
        timer_ = 0;
        TimeCounterForAd();
    });
}

} // namespace game
