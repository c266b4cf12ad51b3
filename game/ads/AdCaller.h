#pragma once
// The pacing gate in front of interstitial ads. callads() asks for one (round ends, the
// survival replay, the home button): the gate lets one attempt through and closes for `time`
// seconds of game time, whether an ad could be shown or not. A reward earned on either network
// and the arrival of the remote pacing value close it again for a whole interval
// (resetTimer): one pending timer at a time, so the interval always counts from the last
// reason to wait.

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "game/GameStatics.h"

namespace game {

class AdCaller : public eng::Component {
public:
    static inline AdCaller* _inst = nullptr;
    static inline const ResetBetweenRuns statics_{_inst};
    float time = 30;          // pacing interval in seconds; the remote "timer" replaces it
    bool isShowAd = true;     // the gate is open
    float remoteTime = 0;     // the remote value as it arrived (not read)

    void callads();
    void callads2();
    void resetTimer();
    void TimeCounterForAd() { isShowAd = true; }

    // For tests and the developer overlay: the calls of callads() so far, and those that got
    // through the gate.
    int requests() const { return requests_; }
    int attempts() const { return attempts_; }
    // Game time at which the gate opens again (negative: no timer pending).
    double opensAt() const { return timer_ ? opensAt_ : -1; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void schedule(double seconds);

    eng::Scheduler::Id timer_ = 0;
    double opensAt_ = 0;
    int requests_ = 0, attempts_ = 0;
};

} // namespace game
