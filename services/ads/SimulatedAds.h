#pragma once
// The two simulated ad networks of the game on one shared screen: the mediation network,
// tried first, and the second network beside it. Built from an ads script (the standard one
// fills and behaves; AdsScript::noAds() fills nothing) and ticked once a frame.

#include <functional>

#include "services/ads/AdNetwork.h"
#include "services/ads/AdScreen.h"
#include "services/ads/AdScript.h"

namespace services {

class SimulatedAds {
public:
    explicit SimulatedAds(const AdsScript& script = AdsScript::standard())
        : mediation_(script.mediation, screen_), second_(script.second, screen_) {}

    AdNetwork& mediation() { return mediation_; }
    AdNetwork& second() { return second_; }
    AdScreen& screen() { return screen_; }

    void setReachability(const std::function<bool()>& online) {
        mediation_.setReachability(online);
        second_.setReachability(online);
    }
    void tick(double now) {
        mediation_.tick(now);
        second_.tick(now);
    }

private:
    AdScreen screen_;   // first: the networks release it when they go
    AdNetwork mediation_;
    AdNetwork second_;
};

} // namespace services
