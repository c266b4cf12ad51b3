#pragma once
// The second ad network's side, on a persistent object with the app-open ad (AppOpen_Code):
// its start-up, the standard banner, its interstitial and rewarded ad and their revenue
// reports. It takes over where the mediation network is not ready, is off on this device or
// memory is short. A rewarded video shown here pays through the mediation manager's reward
// slot, 0.2 s after the network says it was earned.
//
// isPausedDuetoAd marks that a full-screen ad (of either network) or a banner's page took the
// focus: the next regain of the focus comes back from it and must not show an app-open ad
// (AppOpen_Code reads and clears it). It is set when such an ad is really on the screen, never
// for a show that did not happen.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "game/ads/AdRevenueEvents.h"
#include "services/ads/AdTypes.h"

namespace services {
class AdNetwork;
}

namespace game {

class AppOpen_Code;

class AdmobIntilization : public eng::Component {
public:
    // Below this much available memory (MB) the second network stays off or shows nothing.
    static constexpr float kMinMemoryMB = 400;
    static constexpr double kDeferredSetup = 0.5;
    static constexpr double kRewardDelay = 0.2;
    static constexpr double kRequestDelay = 0.1;

    static inline int bannerView = 0;              // the standard banner's view, 0: none
    static inline uint64_t interstitial = 0;       // the loaded interstitial's serial, 0: none
    static inline uint64_t rewardedAd = 0;         // the loaded rewarded ad's serial, 0: none
    bool isTestIdOn = false;
    std::string test_bannerID, test_interstitialID, test_rewardID;
    std::string bannerID, interstitialID, rewardID;
    services::BannerPosition adPosition = services::BannerPosition::Bottom;
    static inline AdmobIntilization* _instance = nullptr;
    bool isPausedDuetoAd = false;
    AppOpen_Code* _appOpen = nullptr;
    bool isreward = false;
    static inline const ResetBetweenRuns statics_{bannerView, interstitial, rewardedAd, _instance};

    void InitializeAdmob();
    void DeferredAdSetup();

    void RequestBanner();
    void bannerShow();
    void bannerHide();
    void BannerTop();
    void BannerBottom();
    void DestroyBanner();
    bool AreAdsStopped() const;

    void RequestInterstitial();
    bool HasAdmobInterstialAvaible();
    void ShowInterstialAd();

    void RequesRewardAd();
    bool HasRewardedAvaiable();
    void ShowRewardAd();
    void DelayRequest();

    void paidEvent(int64_t micros, const std::string& currency, const AdmobImpressionData& data);

    // The unit in use for each format (test or real, by isTestIdOn).
    const std::string& bannerUnit() const { return isTestIdOn ? test_bannerID : bannerID; }
    const std::string& interstitialUnit() const { return isTestIdOn ? test_interstitialID : interstitialID; }
    const std::string& rewardUnit() const { return isTestIdOn ? test_rewardID : rewardID; }
    bool initialized() const { return initialized_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    services::AdNetwork* admob() const;
    void listen();
    void onBannerEvent(const services::AdEvent& e);
    void onInterstitialEvent(const services::AdEvent& e);
    void onRewardedEvent(const services::AdEvent& e);
    void giveReward(uint64_t video);

    bool initialized_ = false;
    bool listening_ = false;
};

} // namespace game
