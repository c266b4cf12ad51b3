#pragma once
// The analytics event facade: gameplay calls it at fixed points with an event name and one
// or two values. It logs each event at debug level, keeps the last ones for inspection
// (tests, the developer overlay) and, in a run with the outside services, hands it to the app
// metrics service.

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class AMAnalytics : public eng::Component {
public:
    static inline AMAnalytics* inst = nullptr;
    static inline const ResetBetweenRuns statics_{inst};
    int answerTries = 0;
    bool newLvlStarted = true;

    struct Event {
        std::string name, value1, value2;
    };

    void ReportEvent(const std::string& message);
    void ReportEvent(const std::string& eventName, const std::string& message);
    void ReportEvent(const std::string& eventName, const std::string& message1, const std::string& message2);
    void ResumeSession() {}

    const std::deque<Event>& recent() const { return recent_; }
    int count(const std::string& name, const std::string& value1 = {}) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void record(Event e);
    std::deque<Event> recent_;
};

} // namespace game
