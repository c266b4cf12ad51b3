/*
 * Carries one video request at a time from request() to its answer. request() hands the slot a
 * handler and learns from the slot's last shown video whether a show began; after that the handler
 * reports payment and update() reports failure. Refused requests wait in refused_ for the next
 * update().
 */
#include "game/modes/AdsRewardedVideo.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/modes/RewardSlotVideo.h"
#include "game/modes/RewardedVideoStandIn.h"

namespace game {

void AdsRewardedVideo::awake() {
    if (instance && instance != this) {
        scene().destroy(&object());
        return;
    }
    instance = this;
    provider = this;
}

void AdsRewardedVideo::onDestroy() {
    // A duplicate destroyed by awake() stops here, so the installed copy keeps its place as
    // provider.
    if (instance != this) return;
    instance = nullptr;
    if (provider == this)
        provider = RewardedVideoStandIn::instance ? &RewardedVideoStandIn::instance->video() : nullptr;
    // A request still waiting hears nothing more: its caller wrapped its answers in its own
    // liveness, and this provider's end is not the video's.
    pending_ = {};
    refused_.clear();
}

void AdsRewardedVideo::request(const std::string& placement, Paid paid, Failed failed) {
    AdsManager* ads = AdsManager::instance;
    if (pending_.active || !ads) {
        refused_.push_back({std::move(failed), pending_.active ? "a video is already on its way" : "no ad manager"});
        return;
    }
    // Read before the show for comparison: if the last video was 4 and is 5 afterwards, 5 is ours;
    // if it is still 4, nothing began and video stays 0.
    const services::RewardSlot::VideoId before = ads->_rewarded.lastShown();
    pending_ = {};
    pending_.active = true;
    pending_.paid = std::move(paid);
    pending_.failed = std::move(failed);
    ads->setRewarded(liveToken(), [this] { answerPaid(); });
    ads->ShowRewardedAd();
    const services::RewardSlot::VideoId after = ads->_rewarded.lastShown();
    pending_.video = after != before ? after : 0;
    eng::logInfo("ads", placement + (pending_.video ? ": the rewarded video shows" : ": no rewarded video to show"));
}

void AdsRewardedVideo::update() {
    // The list is swapped out first, so a callback that calls request() and is refused again adds
    // to a fresh list, answered next frame, instead of changing the one being walked.
    for (Refused& r : std::exchange(refused_, {}))
        if (r.failed) r.failed(r.why);
    if (!pending_.active) return;
    AdsManager* ads = AdsManager::instance;
    if (!ads) return answerFailed("the ad manager went");
    if (!pending_.video) return answerFailed("no network had a video");
    const services::RewardSlot& slot = ads->_rewarded;
    if (slot.wasGranted(pending_.video) || !slot.hasEnded(pending_.video)) return;
    const double now = runtime().clock().unscaledTime();
    // The first frame that sees the end only notes the time. Seen at 12.0 s, the request fails at
    // the first frame from 13.0 s on, unless the reward is granted by then.
    if (pending_.endedAt < 0) pending_.endedAt = now;
    else if (now - pending_.endedAt >= kLateRewardGrace) answerFailed("the video ended before its reward");
}

void AdsRewardedVideo::answerPaid() {
    if (!pending_.active) return;
    // The callback is moved out, and pending_ and the slot are cleared, before it runs. It may
    // therefore call request() at once without being refused or having its new handler wiped.
    Paid paid = std::move(pending_.paid);
    pending_ = {};
    if (AdsManager::instance) AdsManager::instance->setRewarded(liveToken(), nullptr);
    if (paid) paid();
}

void AdsRewardedVideo::answerFailed(const std::string& why) {
    Failed failed = std::move(pending_.failed);
    pending_ = {};
    if (AdsManager::instance) AdsManager::instance->setRewarded(liveToken(), nullptr);
    if (failed) failed(why);
}

} // namespace game
