#pragma once
// The event analytics and remote configuration side, one persistent copy. The start-up
// schedule calls OnFireBase() one second into the run: the dependency check answers, and 4 s
// later analytics collection is switched on and the remote configuration fetched. Its one
// value, "timer", is the interstitials' pacing interval in seconds: it reaches the pacing
// gate when it arrives. A configuration without it keeps 30 s; a value of 0 or less (or not a
// whole number) is refused with a line and the interval stays as it was.
//
// The consent routine hands over the player's answer (SendFirebaseConsentDetail): granted or
// denied for the four consent types, replacing the earlier answer.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/AnalyticsSink.h"

namespace game {

struct GameSelectionOrder {
    std::vector<int> Level;
};
struct GameSelectionOrder2 {
    std::vector<bool> WatchAd;
};

class FirebaseManager : public eng::Component {
public:
    static constexpr int64_t kDefaultAdTimer = 30;
    static constexpr double kInitialiseAfter = 4.0;

    static inline FirebaseManager* Instance = nullptr;
    static inline int64_t TakeAdTimer = kDefaultAdTimer;
    static inline const ResetBetweenRuns statics_{Instance, TakeAdTimer};
    services::DependencyStatus _dependencyStatus = services::DependencyStatus::UnavailableOther;
    bool _firebaseInitialized = false;
    services::ConsentState _consentStatus = services::ConsentState::Denied;
    services::ConsentMap consentdata;
    GameSelectionOrder gameSelection;
    GameSelectionOrder2 gameSelection2;

    void OnFireBase();
    void SendFirebaseConsentDetail(char ad_Personalization);
    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    void GetRemoteData();
    // Replace the two records with ones read from JSON text ("Level": whole numbers, "WatchAd":
    // true/false); text that is not such a record is refused with a line and changes nothing.
    bool takeStrFun(const std::string& jsonString);
    bool takeStrFun2(const std::string& jsonString);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void initialise();
    void fetch();
};

} // namespace game
