#pragma once
// The four analytics services of the game on one log: the event analytics service (with
// its naming rules), the game analytics service, the attribution service and the app
// metrics service. The event service's start-up asks for a dependency check first, which
// answers at a later tick.

#include <functional>

#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/common/EventQueue.h"

namespace services {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };
const char* dependencyStatusName(DependencyStatus status);

class AnalyticsServices {
public:
    explicit AnalyticsServices(WallClock wall = nullptr);

    AnalyticsSink& firebase() { return firebase_; }
    AnalyticsSink& gameAnalytics() { return gameAnalytics_; }
    AnalyticsSink& adjust() { return adjust_; }
    AnalyticsSink& appMetrica() { return appMetrica_; }
    AnalyticsLog& log() { return log_; }

    // Answers with the set status (Available unless told otherwise) after `latency` seconds.
    void checkDependencies(std::function<void(DependencyStatus)> done);
    void setDependencyStatus(DependencyStatus status, double latency = 0.3) {
        dependencies_ = status;
        latency_ = latency;
    }

    void tick(double now) {
        log_.setTime(now);
        queue_.tick(now);
    }

private:
    AnalyticsLog log_;   // first: the sinks record into it
    AnalyticsSink firebase_, gameAnalytics_, adjust_, appMetrica_;
    EventQueue queue_;
    DependencyStatus dependencies_ = DependencyStatus::Available;
    double latency_ = 0.3;
};

} // namespace services
