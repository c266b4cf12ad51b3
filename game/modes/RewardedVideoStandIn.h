#pragma once
// Rewarded videos for the modes while the game has no ad manager of its own: two simulated
// networks (the standard script: they fill and behave), the reward slot and the provider over
// them, ticked every frame on the unscaled clock (a video plays on while the fight is paused).
// One persistent copy; it installs its provider unless another is installed. The ad layer's
// manager takes its place. Its networks are always online: the device's own reachability is
// not known to the game yet (the ad layer's manager follows it).

#include <memory>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace services {
class SimulatedAds;
class RewardSlot;
} // namespace services

namespace game {

class RewardSlotVideo;

class RewardedVideoStandIn : public eng::Component {
public:
    static inline RewardedVideoStandIn* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    RewardedVideoStandIn();
    ~RewardedVideoStandIn() override;

    services::SimulatedAds& ads() { return *ads_; }
    services::RewardSlot& slot() { return *slot_; }
    RewardSlotVideo& video() { return *video_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    std::unique_ptr<services::SimulatedAds> ads_;
    std::unique_ptr<services::RewardSlot> slot_;
    std::unique_ptr<RewardSlotVideo> video_;
};

} // namespace game
