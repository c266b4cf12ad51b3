#pragma once
// The app metrics service's ad-revenue reports for the second network's banner, medium
// rectangle and app-open ad. One persistent copy; without it (or without the services of the
// run) nothing is reported.

#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace services {
struct AdRevenue;
}

namespace game {

class AppmetricaAnalytics : public eng::Component {
public:
    enum class AdFormat { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5 };

    static inline AppmetricaAnalytics* instance = nullptr;
    static inline const ResetBetweenRuns statics_{instance};

    // Revenue = the paid micros / 1,000,000 in "USD", network "Admob_Native", the ad type of
    // `format` ("other" for app-open and anything unknown), the placement in lower case for
    // interstitials and rewarded ads when given. Nothing when `admobAd` is null.
    static void ReportRevenue_Admob(const services::AdRevenue* admobAd, AdFormat format, const std::string& adUnit,
                                    const std::string& PlacementName);
    static const char* adTypeOf(AdFormat format);

protected:
    void awake() override;
    void onDestroy() override;
};

} // namespace game
