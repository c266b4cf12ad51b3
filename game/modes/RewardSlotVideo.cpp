/*
 * Turns the event streams of two ad networks into one answer per request. A request picks a ready
 * network, puts its paid handler in the reward slot and starts the show; the network's events then
 * go through onEvent() to the slot or schedule a failure. One pending record holds the request in
 * progress, and tick() must keep running, because failures and refusals are told only there.
 */
#include "game/modes/RewardSlotVideo.h"

#include "engine/core/Log.h"

namespace game {

using services::AdEventKind;
using services::AdFormat;

RewardSlotVideo::RewardSlotVideo(services::SimulatedAds& ads, services::RewardSlot& slot, std::string unitId)
    : ads_(&ads), slot_(&slot), unitId_(std::move(unitId)) {
    // The listeners capture this object, so the destructor has to clear them while both networks
    // still exist.
    for (services::AdNetwork* n : {&ads.mediation(), &ads.second()})
        n->setListener(AdFormat::Rewarded, [this, n](const services::AdEvent& e) { onEvent(*n, e); });
}

RewardSlotVideo::~RewardSlotVideo() {
    ads_->mediation().setListener(AdFormat::Rewarded, nullptr);
    ads_->second().setListener(AdFormat::Rewarded, nullptr);
    if (provider == this) provider = nullptr;
}

void RewardSlotVideo::preload() {
    for (services::AdNetwork* n : {&ads_->mediation(), &ads_->second()})
        if (n->initialized() && !n->isReady(AdFormat::Rewarded) && !n->isLoading(AdFormat::Rewarded))
            n->load(AdFormat::Rewarded, unitId_);
}

void RewardSlotVideo::request(const std::string& placement, Paid paid, Failed failed) {
    if (pending_.active) {
        // One video at a time: the second caller is told at the next tick.
        refused_.push_back({std::move(failed), "a rewarded video is already on its way"});
        return;
    }
    pending_ = Pending{};
    pending_.active = true;
    pending_.paid = std::move(paid);
    pending_.failed = std::move(failed);

    services::AdNetwork* network = nullptr;
    for (services::AdNetwork* n : {&ads_->mediation(), &ads_->second()})
        if (n->isReady(AdFormat::Rewarded)) {
            network = n;
            break;
        }
    if (!network) {
        preload();
        // Due at the last tick's time, so the next tick delivers it, not this call.
        failLater(now_, "no rewarded video is ready");
        return;
    }
    pending_.network = network;
    // Noted before the show, so that events of another ad on the same network are not taken for
    // this request's.
    pending_.adId = network->loadedAd(AdFormat::Rewarded);
    slot_->set([this] { answerPaid(); });
    pending_.video = slot_->videoShown();
    // A show that cannot start reports FailedToDisplay at the next tick.
    network->show(AdFormat::Rewarded, placement);
}

void RewardSlotVideo::onEvent(services::AdNetwork& network, const services::AdEvent& e) {
    const bool ours = pending_.active && pending_.network == &network && e.adId == pending_.adId;
    switch (e.kind) {
    case AdEventKind::Earned:
        if (ours) slot_->earned(pending_.video);
        break;
    case AdEventKind::Closed:
        if (ours) {
            slot_->closed(pending_.video);
            // The slot's call may have run answerPaid() and cleared the request, hence the second
            // look at active. A failure already scheduled keeps its time. A close at 12.0 fails at
            // the first tick from 13.0 on, unless the reward arrives first.
            if (pending_.active && pending_.failAt < 0) failLater(now_ + kLateRewardGrace, "the video was closed before its reward");
        }
        network.load(AdFormat::Rewarded, unitId_);
        break;
    case AdEventKind::FailedToDisplay:
        if (ours) {
            slot_->failed(pending_.video);
            failLater(now_, "the video could not be shown: " + e.error.message);
        }
        network.load(AdFormat::Rewarded, unitId_);
        break;
    default: break;
    }
}

void RewardSlotVideo::answerPaid() {
    if (!pending_.active) return;
    Paid paid = std::move(pending_.paid);
    // Cleared before the callback runs, so the callback can make a new request without being
    // refused or having it wiped.
    pending_ = Pending{};
    if (paid) paid();
}

void RewardSlotVideo::failLater(double at, std::string why) {
    pending_.failAt = at;
    pending_.why = std::move(why);
}

void RewardSlotVideo::tick(double now) {
    now_ = now;
    // Taken out first: a callback that calls request() may add to refused_, and that entry waits
    // for the next tick.
    std::vector<Refused> refused = std::move(refused_);
    refused_.clear();
    for (Refused& r : refused)
        if (r.failed) r.failed(r.why);
    if (!pending_.active || pending_.failAt < 0 || now < pending_.failAt) return;
    Failed failed = std::move(pending_.failed);
    std::string why = std::move(pending_.why);
    pending_ = Pending{};
    eng::logInfo("ads", "rewarded video failed: " + why);
    if (failed) failed(why);
}

} // namespace game
