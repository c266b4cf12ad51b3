/*
 * Turns calls on one service into records in the shared log, after the sink's own checks. Events
 * and user properties pass through the naming rules, and a refusal counts in refused_, logs a
 * warning and leaves no record. Consent and the collection switch are recorded without checks,
 * while ad revenue depends only on the switch. The sink also keeps its merged consent and its
 * accepted properties, so both can be read back without searching the log.
 */
#include "services/analytics/AnalyticsSink.h"

#include <cctype>

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr const char* kLog = "analytics";

} // namespace

const char* consentKindName(ConsentKind kind) {
    switch (kind) {
    case ConsentKind::AdStorage: return "ad_storage";
    case ConsentKind::AnalyticsStorage: return "analytics_storage";
    case ConsentKind::AdUserData: return "ad_user_data";
    case ConsentKind::AdPersonalization: return "ad_personalization";
    }
    return "?";
}

NameRules NameRules::eventService() {
    NameRules r;
    r.maxNameLength = 40;
    r.maxParams = 25;
    r.maxTextValue = 100;
    r.maxPropertyName = 24;
    r.maxPropertyValue = 36;
    r.identifiers = true;
    r.reservedPrefixes = {"firebase_", "google_", "ga_"};
    return r;
}

// Keeps a pointer to the log, which must therefore outlive the sink.
AnalyticsSink::AnalyticsSink(std::string name, AnalyticsLog& log, NameRules rules)
    : name_(std::move(name)), log_(&log), rules_(std::move(rules)) {}

// Only the first broken rule is reported, because later tests run while `why` is still empty. With
// the event service's rules "ga_start" is a valid identifier of legal length, yet the prefix loop
// refuses it. Each refusal adds one to refused_.
bool AnalyticsSink::nameOk(std::string_view n, size_t maxLength, std::string_view what) {
    std::string why;
    if (n.empty()) why = "is empty";
    else if (maxLength && n.size() > maxLength) why = "is longer than " + std::to_string(maxLength) + " characters";
    else if (rules_.identifiers) {
        // The cast matters: isalpha and isalnum are undefined for negative char values, which
        // bytes above 127 can be.
        if (!std::isalpha(static_cast<unsigned char>(n.front()))) why = "does not start with a letter";
        for (char c : n)
            if (why.empty() && !std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                why = "holds a character other than letters, digits and '_'";
    }
    for (const std::string& p : rules_.reservedPrefixes)
        if (why.empty() && n.substr(0, p.size()) == p) why = "starts with the reserved \"" + p + "\"";
    if (why.empty()) return true;
    ++refused_;
    eng::logWarn(kLog, name_ + ": " + std::string(what) + " \"" + std::string(n.substr(0, 60)) + "\" " + why +
                           "; dropped");
    return false;
}

void AnalyticsSink::record(RecordKind kind, std::string name, Params params, Params partner) {
    AnalyticsRecord r;
    r.sink = name_;
    r.kind = kind;
    r.name = std::move(name);
    r.params = std::move(params);
    r.partner = std::move(partner);
    log_->add(std::move(r));
}

void AnalyticsSink::setCollectionEnabled(bool on) {
    collecting_ = on;
    record(RecordKind::Collection, "", {{"enabled", int64_t(on ? 1 : 0)}});
}

bool AnalyticsSink::logEvent(std::string_view eventName, Params params) {
    // Dropping while collection is off is not a refusal, so refused_ stays as it was and nothing
    // is logged.
    if (!collecting_) return false;
    if (!nameOk(eventName, rules_.maxNameLength, "event")) return false;
    if (rules_.maxParams && params.size() > rules_.maxParams) {
        ++refused_;
        eng::logWarn(kLog, name_ + ": event \"" + std::string(eventName) + "\" has " + std::to_string(params.size()) +
                               " parameters, more than " + std::to_string(rules_.maxParams) + "; dropped");
        return false;
    }
    // One bad parameter name refuses the whole event. Over-long text is only cut, and in this
    // call's own copy of the parameters. events_ goes up after the loop, so it counts recorded
    // events only.
    for (Param& p : params) {
        if (!nameOk(p.name, rules_.maxNameLength, "parameter")) return false;
        if (auto* text = std::get_if<std::string>(&p.value); text && rules_.maxTextValue && text->size() > rules_.maxTextValue)
            text->resize(rules_.maxTextValue);   // the service cuts long values
    }
    ++events_;
    record(RecordKind::Event, std::string(eventName), std::move(params));
    return true;
}

bool AnalyticsSink::setUserProperty(std::string_view property, std::string_view value) {
    if (!nameOk(property, rules_.maxPropertyName, "user property")) return false;
    std::string v(value);
    // Unlike an event's text, a long property value is refused, not cut: with a limit of 36, a
    // value of 37 leaves the earlier value in place.
    if (rules_.maxPropertyValue && v.size() > rules_.maxPropertyValue) {
        ++refused_;
        eng::logWarn(kLog, name_ + ": value of user property \"" + std::string(property) + "\" is longer than " +
                               std::to_string(rules_.maxPropertyValue) + " characters; dropped");
        return false;
    }
    properties_[std::string(property)] = v;
    record(RecordKind::UserProperty, std::string(property), {{"value", v}});
    return true;
}

void AnalyticsSink::setConsent(const ConsentMap& consent) {
    // Kinds absent from `consent` keep their earlier state, and the record below lists the merged
    // map in enum order.
    for (const auto& [kind, state] : consent) consent_[kind] = state;
    Params p;
    for (const auto& [kind, state] : consent_)
        p.push_back({consentKindName(kind), std::string(state == ConsentState::Granted ? "granted" : "denied")});
    record(RecordKind::Consent, "", std::move(p));
}

// Revenue skips the naming rules and does not count in events_. Revenue and currency are written
// every time, the other fields only when they hold text.
bool AnalyticsSink::adRevenue(const AdRevenueRecord& r) {
    if (!collecting_) return false;
    Params p{{"revenue", r.revenue}, {"currency", r.currency}};
    if (!r.network.empty()) p.push_back({"network", r.network});
    if (!r.unit.empty()) p.push_back({"unit", r.unit});
    if (!r.adType.empty()) p.push_back({"ad_type", r.adType});
    if (!r.placement.empty()) p.push_back({"placement", r.placement});
    record(RecordKind::AdRevenue, r.source, std::move(p), r.partnerParams);
    return true;
}

} // namespace services
