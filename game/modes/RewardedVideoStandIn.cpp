/*
 * Keeps one persistent object that owns the simulated networks, the reward slot and the provider
 * over them, and drives them each frame. Waking starts both networks and installs the provider if
 * the place is free; destruction withdraws it.
 */
#include "game/modes/RewardedVideoStandIn.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/modes/RewardSlotVideo.h"
#include "services/ads/RewardSlot.h"
#include "services/ads/SimulatedAds.h"

namespace game {

RewardedVideoStandIn::RewardedVideoStandIn()
    : ads_(std::make_unique<services::SimulatedAds>()), slot_(std::make_unique<services::RewardSlot>()),
      video_(std::make_unique<RewardSlotVideo>(*ads_, *slot_)) {}

// Members go in reverse order of declaration, so video_ goes first, while the networks its
// destructor uses still exist.
RewardedVideoStandIn::~RewardedVideoStandIn() = default;

void RewardedVideoStandIn::awake() {
    // A second copy leaves before it starts its networks or touches the provider.
    if (instance && instance != this) {
        scene().destroy(&object());
        return;
    }
    instance = this;
    scene().dontDestroyOnLoad(&object());
    ads_->mediation().initialize([](const services::AdError& e) {
        if (e) eng::logWarn("ads", "rewarded videos: the mediation network did not start: " + e.message);
    });
    ads_->second().initialize([](const services::AdError& e) {
        if (e) eng::logWarn("ads", "rewarded videos: the second network did not start: " + e.message);
    });
    if (!RewardedVideo::provider) RewardedVideo::provider = video_.get();
}

void RewardedVideoStandIn::update() {
    if (instance != this) return;
    ads_->tick(runtime().clock().unscaledTime());
    video_->preload();
    // Runs after the networks' tick and on their clock, so failure times and now share one time
    // base.
    video_->tick(ads_->mediation().now());
}

void RewardedVideoStandIn::onDestroy() {
    if (RewardedVideo::provider == video_.get()) RewardedVideo::provider = nullptr;
    if (instance == this) instance = nullptr;
}

} // namespace game
