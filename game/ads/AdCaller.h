#pragma once
// The pacing gate in front of interstitial ads. For now it only counts the requests: the ad
// layer (the networks, the gate's timer and the remote pacing value) is built with the ads.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class AdCaller : public eng::Component {
public:
    static inline AdCaller* _inst = nullptr;
    static inline const ResetBetweenRuns statics_{_inst};
    float time = 30;          // pacing interval in seconds
    bool isShowAd = true;     // the gate is open
    float remoteTime = 0;

    // Asks for an interstitial (round ends, the survival replay, the home button).
    void callads() { ++requests_; }
    int requests() const { return requests_; }

protected:
    void awake() override { _inst = this; }
    void onDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

private:
    int requests_ = 0;
};

} // namespace game
