#pragma once
// One analytics service as the game talks to it: events with parameters, user properties,
// the consent map, ad revenue, the collection switch. It records what it is told in the
// shared AnalyticsLog. A sink with naming rules refuses (with one warning line, as the real
// service logs and drops it) an event or property its service would not accept.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsLog.h"

namespace services {

enum class ConsentKind { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentState { Granted, Denied };
using ConsentMap = std::map<ConsentKind, ConsentState>;
const char* consentKindName(ConsentKind kind);   // "ad_storage", ...

struct AdRevenueRecord {
    std::string source;             // "applovin_max_sdk", "admob_sdk", ...
    double revenue = 0;
    std::string currency = "USD";
    std::string network;            // the serving network
    std::string unit;               // ad unit (name or identifier)
    std::string adType;             // banner, interstitial, ... (services that take one)
    std::string placement;
    Params partnerParams;
};

// What a service accepts; 0 means no limit.
struct NameRules {
    size_t maxNameLength = 0;         // events and parameter names
    size_t maxParams = 0;
    size_t maxTextValue = 0;
    size_t maxPropertyName = 0;
    size_t maxPropertyValue = 0;
    bool identifiers = false;         // names are a letter then letters, digits and '_'
    std::vector<std::string> reservedPrefixes;
    // The event analytics service's rules: 40-character identifiers, 25 parameters, text
    // values up to 100 characters, properties 24 / 36, no "firebase_", "google_" or "ga_".
    static NameRules eventService();
};

class AnalyticsSink {
public:
    AnalyticsSink(std::string name, AnalyticsLog& log, NameRules rules = {});

    const std::string& name() const { return name_; }
    void initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }

    // While collection is off, events and revenue are dropped (properties and consent are
    // still recorded: the service keeps them for when it is on again).
    void setCollectionEnabled(bool on);
    bool collectionEnabled() const { return collecting_; }

    // False when the rules refuse it or collection is off.
    bool logEvent(std::string_view eventName, Params params = {});
    bool setUserProperty(std::string_view property, std::string_view value);
    // Merges into the sink's consent map (entries of the same kind are replaced) and records
    // the whole map.
    void setConsent(const ConsentMap& consent);
    bool adRevenue(const AdRevenueRecord& record);

    const ConsentMap& consent() const { return consent_; }
    const std::map<std::string, std::string>& userProperties() const { return properties_; }
    int eventsLogged() const { return events_; }
    int refused() const { return refused_; }

private:
    bool nameOk(std::string_view n, size_t maxLength, std::string_view what);
    void record(RecordKind kind, std::string name, Params params, Params partner = {});

    std::string name_;
    AnalyticsLog* log_;
    NameRules rules_;
    bool initialized_ = false;
    bool collecting_ = true;
    ConsentMap consent_;
    std::map<std::string, std::string> properties_;
    int events_ = 0, refused_ = 0;
};

} // namespace services
