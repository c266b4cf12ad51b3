/*
 * Binds four sinks to one shared log, only the first with naming rules, and answers dependency
 * checks through the event queue, so an answer arrives from tick(), not from inside the call.
 */
#include "services/analytics/AnalyticsServices.h"

namespace services {

const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

AnalyticsServices::AnalyticsServices(WallClock wall)
    : firebase_("Firebase", log_, NameRules::eventService()),
      gameAnalytics_("GameAnalytics", log_),
      adjust_("Adjust", log_),
      appMetrica_("AppMetrica", log_) {
    log_.setWallClock(std::move(wall));
}

void AnalyticsServices::checkDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The status is copied at the time of asking, so a later setDependencyStatus() does not change
    // an answer already on its way.
    const DependencyStatus status = dependencies_;
    queue_.post(latency_, [done, status] { done(status); });
}

} // namespace services
