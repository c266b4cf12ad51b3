/*
 * Turns a paid ad event of the second network into a revenue record and hands it to the app
 * metrics service. The report is a static call, yet it needs a live instance, which awake()
 * registers and onDestroy() clears.
 */
#include "game/analytics/AppmetricaAnalytics.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Scene.h"
#include "game/Persistent.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {

void AppmetricaAnalytics::awake() {
    keepFirstCopy(instance, *this);
}

void AppmetricaAnalytics::onDestroy() {
    if (instance == this) instance = nullptr;
}

const char* AppmetricaAnalytics::adTypeOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::MREC: return "medium_rectangle";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::NativeAd: return "native";
    // App-open leaves the switch to share the "other" result with values outside the enumeration.
    case AdFormat::AppOpen: break;
    }
    return "other";
}

void AppmetricaAnalytics::ReportRevenue_Admob(const services::AdRevenue* admobAd, AdFormat format,
                                              const std::string& adUnit, const std::string& PlacementName) {
    services::Services* s = outside();
    if (!admobAd || !instance || !s) return;
    services::AdRevenueRecord r;
    r.source = "appmetrica";
    // Micros are millionths of the currency unit: 2500 becomes 0.0025. The division is done in
    // double, so small amounts are not cut to 0.
    r.revenue = double(admobAd->micros) / 1'000'000.0;
    r.currency = "USD";
    r.network = "Admob_Native";
    r.unit = adUnit;
    r.adType = adTypeOf(format);
    // For other formats a given placement is ignored and the record's own stays as constructed.
    if ((format == AdFormat::Interstitial || format == AdFormat::Rewarded) && !PlacementName.empty()) {
        r.placement = PlacementName;
        std::transform(r.placement.begin(), r.placement.end(), r.placement.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
    }
    s->analytics().appMetrica().adRevenue(r);
}

} // namespace game
