#pragma once
// The ad manager of the mediation network, one persistent copy from the first scene on. At its
// creation it runs the start-up schedule of every outside service:
//   1 s  start the event analytics and remote configuration (FirebaseManager)
//   2 s  start the second ad network (AdmobIntilization)
//   3 s  start the mediation network (InitializeMax), unless this device keeps it off
//   4 s  start the game analytics service
//   6 s  load the big banner (BigBanner), hidden
// Then it owns the mediation network's interstitial, rewarded video and medium rectangle: the
// loads and their retries (three at most, 5 s apart, after a run of failures), the shows, the
// revenue reports, and the reward slot that pays a rewarded video of either network.
//
// The reward slot: a component that offers a video puts its handler in with setRewarded()
// (the last one wins), then asks for the video with ShowRewardedAd(). The handler runs once
// for a video the player earned, whatever order the networks' events come in, and never for
// a video skipped or not shown; it is the handler that was in the slot when the video was
// shown. It holds the liveness token of the component that put it in: a handler whose
// component has gone (its scene replaced meanwhile) does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "game/GameStatics.h"
#include "services/ads/RewardSlot.h"

namespace services {
class AdNetwork;
struct AdEvent;
}

namespace game {

class AdmobIntilization;
class BigBanner;
class FirebaseManager;

class AdsManager : public eng::Component {
public:
    struct Reference {
        AdmobIntilization* admob = nullptr;
        FirebaseManager* firebaseManager = nullptr;
        BigBanner* bigBanner = nullptr;
    };
    using Rewarded = services::RewardSlot::Rewarded;

    // Seconds between two loads after a failure, and failures in a row that are retried.
    static constexpr double kRetryDelay = 5.0;
    static constexpr int kMaxRetries = 3;
    static constexpr double kReloadAfterClose = 0.5;
    // Below this much available memory (MB) the mediation network stays off or shows nothing.
    static constexpr float kMaxMemoryMB = 600;

    Reference refer;
    static inline AdsManager* instance = nullptr;
    std::string maxSdkKey;
    std::string InterstitialAdUnitId_Android, RewardedAdUnitId_Android, MRecAdUnitId;
    static inline std::string InterstitialAdUnitId;
    static inline std::string RewardedAdUnitId;
    int interRequestTime = 0;
    int rewardRequestTime = 0;
    bool isMrecShowing = false;
    services::RewardSlot _rewarded;
    bool isMaxInitialized = false;
    static inline const ResetBetweenRuns statics_{instance, InterstitialAdUnitId, RewardedAdUnitId};

    // The reward handler of the next video, bound to the component that offers it.
    void setRewarded(eng::LiveToken owner, Rewarded handler);

    void InitializeMax();
    void ShowInterstitial();
    void ShowMaxInterstitial();
    void ShowRewardedAd();
    void showReward();
    void LoadInterstitial();
    void LoadRewardedAd();
    void MuteAudio();
    void ShowMRECBanner();
    void HideMRECBanner();
    int mrecView() const { return mrecView_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    services::AdNetwork* max() const;
    void startupSchedule();
    void OnInitialized();
    void setUpInterstitials();
    void setUpRewarded();
    void setUpMrec();
    void onInterstitialEvent(const services::AdEvent& e);
    void onRewardedEvent(const services::AdEvent& e);
    void onMrecEvent(const services::AdEvent& e);
    // Schedules `reload` after kRetryDelay while fewer than kMaxRetries followed the last
    // success; the one timer of that format (`timer`) is replaced.
    void retry(int& failures, eng::Scheduler::Id& timer, void (AdsManager::*reload)());
    // Starts the mediation network's rewarded video; false when it could not start.
    bool showMaxRewarded();
    void reloadMrec();

    eng::Scheduler::Id interRetry_ = 0, rewardRetry_ = 0, mrecRetry_ = 0;
    int mrecFailures_ = 0;
    int mrecView_ = 0;
};

} // namespace game
