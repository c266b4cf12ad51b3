/*
 * Funnels the three ReportEvent() overloads into record(), which logs an event, forwards it to the
 * app metrics service if there is one, and stores it in recent_. count() answers from that bounded
 * history, not from the service.
 */
#include "game/analytics/AMAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Persistent.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {
namespace {
constexpr size_t kKept = 256;
}

void AMAnalytics::awake() {
    keepFirstCopy(inst, *this);
}

void AMAnalytics::onDestroy() {
    if (inst == this) inst = nullptr;
}

void AMAnalytics::record(Event e) {
    eng::logDebug("analytics", e.name + " " + e.value1 + (e.value2.empty() ? "" : " " + e.value2));
    // The app metrics service gets each event, in a run that has the services.
    if (services::Services* s = outside()) {
        services::Params params;
        // Empty values are left out, so an event reported by name alone is sent without
        // parameters.
        if (!e.value1.empty()) params.push_back({"value", e.value1});
        if (!e.value2.empty()) params.push_back({"value2", e.value2});
        s->analytics().appMetrica().logEvent(e.name, std::move(params));
    }
    // The event is moved only now, after the log and the service have read it.
    recent_.push_back(std::move(e));
    // The oldest event makes room: the 257th pushes out the first.
    if (recent_.size() > kKept) recent_.pop_front();
}

void AMAnalytics::ReportEvent(const std::string& message) { record({message, {}, {}}); }
void AMAnalytics::ReportEvent(const std::string& eventName, const std::string& message) {
    record({eventName, message, {}});
}
void AMAnalytics::ReportEvent(const std::string& eventName, const std::string& m1, const std::string& m2) {
    record({eventName, m1, m2});
}

// Counts only among the last kKept events; an empty value1 matches any value.
int AMAnalytics::count(const std::string& name, const std::string& value1) const {
    int n = 0;
    for (auto& e : recent_)
        if (e.name == name && (value1.empty() || e.value1 == value1)) ++n;
    return n;
}

} // namespace game
