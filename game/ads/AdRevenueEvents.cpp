/*
 * Turns each paid impression into the calls the analytics services expect. The three report
 * functions follow one path: fetch the run's analytics, leave at once if there is none, bring the
 * amount to dollars, then send. The mediation report reads its amount from the event, while the
 * two AdMob ones receive raw micros and share a record builder and a debug line. Those two differ
 * in which events they send and in what order.
 */
#include "game/ads/AdRevenueEvents.h"

#include "engine/core/Log.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {
namespace {

constexpr const char* kUsd = "USD";

// Null in a run without services, so a caller has to test the result before using it.
services::AnalyticsServices* analytics() {
    services::Services* s = outside();
    return s ? &s->analytics() : nullptr;
}

// The conversion to double comes before the division, so small amounts survive: 2,500 micros give
// 0.0025, where an integer division would give 0.
double dollars(int64_t micros) { return double(micros) / 1'000'000.0; }

// The unit and the format travel only in partnerParams here; the record's own network and unit
// fields are left as they were constructed.
services::AdRevenueRecord admobRecord(double value, const AdmobImpressionData& data) {
    services::AdRevenueRecord r;
    r.source = "admob_sdk";
    r.revenue = value;
    r.currency = kUsd;
    r.partnerParams = {{"ad_format", data.adFormat}, {"ad_unit_id", data.adUnitId}};
    return r;
}

void logAdmobValue(int64_t micros, const std::string& currency, const AdmobImpressionData& data) {
    eng::logDebug("ads", "AdMob paid " + std::to_string(micros) + " micros (" + currency + ") for " + data.adFormat +
                             " " + data.adUnitId);
}

} // namespace

const char* maxFormatLabel(int format) {
    switch (services::AdFormat(format)) {
    case services::AdFormat::Interstitial: return "INTER";
    case services::AdFormat::Rewarded: return "REWARDED";
    case services::AdFormat::MediumRectangle: return "MREC";
    case services::AdFormat::Banner: return "BANNER";
    case services::AdFormat::AppOpen: return "APPOPEN";
    }
    // The switch has no default, so a compiler that checks enum switches can point out a format
    // added later. A number that matches no case ends up here.
    return "UNKNOWN";
}

void maxRevenuePaid(const services::AdEvent& e) {
    services::AnalyticsServices* a = analytics();
    if (!a) return;
    const std::string format = maxFormatLabel(int(e.format));
    const double value = e.revenue.value();
    a->firebase().logEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                             {"ad_source", e.revenue.sourceNetwork},
                                             {"ad_unit_name", e.unitId},
                                             {"ad_format", format},
                                             {"value", value},
                                             {"currency", std::string(kUsd)}});
    services::AdRevenueRecord r;
    r.source = "applovin_max_sdk";
    r.revenue = value;
    r.currency = kUsd;
    r.network = e.revenue.sourceNetwork;
    // Joins the label and the id, so a rewarded unit "abc" is reported as "REWARDED_abc".
    r.unit = format + "_" + e.unitId;
    r.partnerParams = {{"ad_format", format}, {"ad_unit_id", e.unitId}};
    a->adjust().adRevenue(r);
    // The game analytics service subscribed to the mediation network's impression data when the
    // network started (no impression comes before that).
    services::AdRevenueRecord impression;
    // Unlike the attribution record above, this one keeps the bare unit id and carries the format
    // separately in adType.
    impression.source = "max";
    impression.revenue = value;
    impression.currency = kUsd;
    impression.network = e.revenue.sourceNetwork;
    impression.unit = e.unitId;
    impression.adType = format;
    a->gameAnalytics().adRevenue(impression);
}

void admobPaidEvent(int64_t micros, const std::string& currency, const AdmobImpressionData& data) {
    services::AnalyticsServices* a = analytics();
    if (!a) return;
    logAdmobValue(micros, currency, data);
    const double value = dollars(micros);
    // One parameter set serves both events below, so their amounts cannot drift apart.
    const services::Params params{{"ad_platform", std::string("AdMob")}, {"value", value}, {"currency", std::string(kUsd)}};
    a->firebase().logEvent("ad_impression", params);
    a->firebase().logEvent("paid_ad_impression", params);
    a->adjust().adRevenue(admobRecord(value, data));
}

void admobViewPaidEvent(int64_t micros, const std::string& currency, const AdmobImpressionData& data) {
    services::AnalyticsServices* a = analytics();
    if (!a) return;
    logAdmobValue(micros, currency, data);
    const double value = dollars(micros);
    a->adjust().adRevenue(admobRecord(value, data));
    a->firebase().logEvent("ad_impression",
                           {{"ad_platform", std::string("AdMob")}, {"value", value}, {"currency", std::string(kUsd)}});
}

} // namespace game
