#pragma once
// A rewarded video through the simulated networks and the mediation manager's reward slot:
// the provider the modes use until the ad layer's manager provides one.
//
// One capability check, through the network that shows the video: the mediation network if
// its rewarded video is ready, else the second network if its one is; the same network then
// shows it. The handler goes into the reward slot before the show, so the slot's rule holds
// (paid once per video that earned, whatever the order of the events; never for a video
// that only closed or failed). A video closed without its reward is answered as failed
// after kLateRewardGrace, since a network may report the reward shortly after the close.
//
// It owns the rewarded format's listener on both networks. Answers are delivered by tick(),
// never from inside request().

#include <string>
#include <vector>

#include "game/modes/RewardedVideo.h"
#include "services/ads/RewardSlot.h"
#include "services/ads/SimulatedAds.h"

namespace game {

class RewardSlotVideo : public RewardedVideo {
public:
    static constexpr double kLateRewardGrace = 1.0;   // seconds after a close without reward

    RewardSlotVideo(services::SimulatedAds& ads, services::RewardSlot& slot, std::string unitId = "rewarded");
    ~RewardSlotVideo() override;
    RewardSlotVideo(const RewardSlotVideo&) = delete;
    RewardSlotVideo& operator=(const RewardSlotVideo&) = delete;

    void request(const std::string& placement, Paid paid, Failed failed) override;
    // Asks each initialised network for a video if it has none.
    void preload();
    // Delivers the answers that are due at `now` (the networks' clock); call after their tick.
    void tick(double now);

    bool busy() const { return pending_.active; }

private:
    struct Pending {
        bool active = false;
        services::AdNetwork* network = nullptr;
        services::RewardSlot::VideoId video = 0;
        uint64_t adId = 0;
        Paid paid;
        Failed failed;
        double failAt = -1;   // a failure waiting to be told (no show, or closed without reward)
        std::string why;
    };
    void onEvent(services::AdNetwork& network, const services::AdEvent& e);
    void answerPaid();
    void failLater(double at, std::string why);

    struct Refused {
        Failed failed;
        std::string why;
    };

    services::SimulatedAds* ads_;
    services::RewardSlot* slot_;
    std::string unitId_;
    Pending pending_;
    std::vector<Refused> refused_;
    double now_ = 0;
};

} // namespace game
