#pragma once
// The ad-revenue reports the ad components send to the analytics services, one function per
// kind of impression:
//   maxRevenuePaid     an impression of the mediation network (interstitial, rewarded, MREC):
//                      "ad_impression" with the serving network and the unit, an attribution
//                      record "applovin_max_sdk", and the impression for the game analytics;
//   admobPaidEvent     the second network's standard banner, interstitial and rewarded ads:
//                      "ad_impression" and "paid_ad_impression", and "admob_sdk";
//   admobViewPaidEvent the second network's medium rectangle and app-open ad: "admob_sdk"
//                      first, then "ad_impression".
// Amounts arrive in micros (1,000,000 = 1 USD); "USD" is always reported. Nothing is sent in a
// run without the services.

#include <cstdint>
#include <string>

namespace services {
struct AdEvent;
}

namespace game {

struct AdmobImpressionData {
    std::string adUnitId;
    std::string adFormat;
};

// The mediation network's name of a format in its reports ("INTER", "REWARDED", "MREC").
const char* maxFormatLabel(int format);

void maxRevenuePaid(const services::AdEvent& event);
void admobPaidEvent(int64_t micros, const std::string& currency, const AdmobImpressionData& data);
void admobViewPaidEvent(int64_t micros, const std::string& currency, const AdmobImpressionData& data);

} // namespace game
