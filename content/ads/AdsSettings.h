#pragma once
// The ad layer's scene values in one place: the networks' unit identifiers and key, the test
// switch, where the banners sit, the links of the privacy notice and the store page.

#include <string>

#include "services/ads/AdTypes.h"

namespace content {

struct AdsSettings {
    // Mediation network.
    std::string maxSdkKey = "duel-mediation-key";
    std::string maxInterstitial = "duel-inter";
    std::string maxRewarded = "duel-rewarded";
    std::string maxMrec = "duel-mrec";
    // Second network: the test units while isTestIdOn, else the real ones.
    bool isTestIdOn = false;
    std::string testBanner = "test-banner", testInterstitial = "test-interstitial", testRewarded = "test-rewarded";
    std::string banner = "duel-banner", interstitial = "duel-interstitial", rewarded = "duel-rewarded-2";
    std::string bigBannerTest = "test-mrec", bigBanner = "duel-mrec-2";
    std::string appOpen = "duel-app-open";
    services::BannerPosition bannerPosition = services::BannerPosition::Bottom;
    services::BannerPosition bigBannerPosition = services::BannerPosition::BottomLeft;
    // Consent.
    bool consentTestMode = false;
    std::string consentTestDevice = "duel-test-device";
    // Links.
    std::string privacyPolicyUrl = "https://ragdoll-duel.example/privacy";
    std::string storeUrl = "https://ragdoll-duel.example/store";
    // Coins a rewarded video pays on the menu's watch-video button.
    int menuVideoCoins = 100;
};

} // namespace content
