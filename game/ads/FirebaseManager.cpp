/*
 * Brings up the event analytics and the remote configuration through a chain of callbacks.
 * OnFireBase() checks the dependencies, a delayed initialise() turns collection on and registers
 * the defaults, fetch() asks for the remote values, and GetRemoteData() applies the ad interval
 * after activation. Each step starts the next, so a failed check or fetch ends the chain and
 * leaves the interval as it was. Events and consent are sent only once `_firebaseInitialized` is
 * set. The two takeStrFun methods stand apart from the chain and turn JSON text into lists.
 */
#include "game/ads/FirebaseManager.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {
namespace {

constexpr const char* kLog = "firebase";
constexpr const char* kTimerKey = "timer";

// The JSON text's field `name` as a list of T, or nothing (logged) when it is not one.
template <class T> std::optional<std::vector<T>> listField(const std::string& text, const char* name) {
    // The last argument turns exceptions off: bad text gives a discarded value, which the next
    // test refuses together with a missing or wrongly typed field.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains(name) || !doc[name].is_array()) {
        eng::logWarn(kLog, std::string("remote record refused: no list \"") + name + "\"");
        return std::nullopt;
    }
    // Entries gather in a local list that is returned only when all of them fit, so one bad entry
    // refuses the record instead of leaving half a list.
    std::vector<T> out;
    for (const nlohmann::json& v : doc[name]) {
        bool fits = false;
        if constexpr (std::is_same_v<T, bool>) {
            fits = v.is_boolean();
        } else {
            // The range is tested before the conversion, because get<int>() would cut a larger
            // number down without an error. The unsigned case comes first, as a huge unsigned
            // value read as int64_t could turn negative and pass. So 3000000000 is refused for
            // exceeding 2147483647, -5 is accepted, and 2.0 is refused as not an integer.
            fits = v.is_number_integer() && !(v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX)) &&
                   (v.is_number_unsigned() || (v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX));
        }
        if (!fits) {
            eng::logWarn(kLog, std::string("remote record refused: \"") + name + "\" holds " + v.dump());
            return std::nullopt;
        }
        out.push_back(v.get<T>());
    }
    return out;
}

} // namespace

void FirebaseManager::awake() {
    // A later copy leaves `Instance` alone and is not made persistent; onDestroy() compares the
    // pointer for the same reason, so its end does not clear the live one.
    if (Instance) return;
    Instance = this;
    object().transform().setParent(nullptr);
    scene().dontDestroyOnLoad(&object());
}

void FirebaseManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::OnFireBase() {
    services::Services* s = outside();
    if (!s) return;
    s->analytics().checkDependencies(eng::guarded(liveToken(), [this](services::DependencyStatus status) {
        // Stored before the test, so the status of a failed check is kept too.
        _dependencyStatus = status;
        if (status != services::DependencyStatus::Available) {
            eng::logError(kLog, std::string("Could not resolve all Firebase dependencies: ") +
                                    services::dependencyStatusName(status));
            return;
        }
        runtime().scheduler().invoke(this, kInitialiseAfter, [this] { initialise(); });
    }));
}

void FirebaseManager::initialise() {
    services::Services* s = outside();
    if (!s) return;
    services::AnalyticsSink& firebase = s->analytics().firebase();
    eng::logInfo(kLog, "Enabling data collection.");
    firebase.setCollectionEnabled(true);
    eng::logInfo(kLog, "Set user properties.");
    firebase.setUserProperty("sign_up_method", "Google");
    // Set before the remote configuration is asked for anything, so events can be sent from here
    // on even if the fetch fails.
    _firebaseInitialized = true;
    // The pacing interval's default is registered, so a configuration without it reads 30.
    s->remoteConfig().setDefaults({{kTimerKey, std::to_string(kDefaultAdTimer)}},
                                  eng::guarded(liveToken(), [this] { fetch(); }));
}

void FirebaseManager::fetch() {
    services::Services* s = outside();
    if (!s) return;
    eng::logInfo(kLog, "Fetching data...");
    s->remoteConfig().fetch(0, eng::guarded(liveToken(), [this](const services::FetchResult& r) {
        using Task = services::FetchResult::Task;
        using Status = services::FetchResult::Status;
        using Failure = services::FetchResult::Failure;
        // The task's outcome is only logged; what happens next depends on the status below.
        if (r.task == Task::Cancelled) eng::logInfo(kLog, "Fetch canceled.");
        else if (r.task == Task::Faulted) eng::logInfo(kLog, "Fetch encountered an error.");
        else eng::logInfo(kLog, "Fetch completed successfully!");
        switch (r.status) {
        case Status::Success: {
            // Copied out because `r` is only a reference to the fetch callback's argument, and the
            // activation callback may run after that call has ended.
            const int64_t fetchTime = r.fetchTime;
            // The activation's own result is ignored: the values are read either way, and the
            // timer has a default to fall back on.
            outside()->remoteConfig().activate(eng::guarded(liveToken(), [this, fetchTime](bool) {
                eng::logInfo(kLog, "Remote data loaded and ready (last fetch time " + std::to_string(fetchTime) + ").");
                GetRemoteData();
            }));
            break;
        }
        case Status::Failure:
            if (r.failure == Failure::Throttled)
                eng::logInfo(kLog, "Fetch throttled until " + std::to_string(r.throttledUntil));
            else
                eng::logInfo(kLog, "Fetch failed for unknown reason");
            break;
        case Status::Pending: eng::logInfo(kLog, "Latest Fetch call still pending."); break;
        case Status::NoFetchYet: break;
        }
    }));
}

void FirebaseManager::GetRemoteData() {
    services::Services* s = outside();
    if (!s) return;
    const int64_t timer = s->remoteConfig().getLong(kTimerKey, kDefaultAdTimer);
    // Zero or a negative number would be no usable interval. A remote 45 replaces `TakeAdTimer`,
    // while 0 or -5 leaves both it and the ad caller untouched.
    if (timer <= 0) {
        eng::logWarn(kLog, "remote \"timer\" " + std::to_string(timer) + " refused (seconds must be 1 or more); the " +
                               std::to_string(TakeAdTimer) + " s interval stays");
        return;
    }
    TakeAdTimer = timer;
    // There may be no ad caller at this moment; the new interval is then kept in `TakeAdTimer`
    // alone. `remoteTime` is written before the reset, so the reset already finds the new value.
    if (AdCaller* caller = AdCaller::_inst) {
        caller->remoteTime = float(timer);
        caller->resetTimer();
    }
}

void FirebaseManager::ReportEvent(const std::string& eventName) {
    eng::logDebug(kLog, std::string(_firebaseInitialized ? "True" : "False") + " " + eventName);
    // An event reported before initialisation is dropped, not queued for later.
    if (!_firebaseInitialized) return;
    if (services::Services* s = outside()) s->analytics().firebase().logEvent(eventName);
}

void FirebaseManager::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& parameterValue) {
    if (!_firebaseInitialized) return;
    if (services::Services* s = outside()) s->analytics().firebase().logEvent(eventName, {{parameterName, parameterValue}});
}

void FirebaseManager::SendFirebaseConsentDetail(char ad_Personalization) {
    services::Services* s = outside();
    if (!_firebaseInitialized || !s) {
        eng::logWarn(kLog, "Firebase not initialized. Consent data not sent.");
        return;
    }
    // Only the character '1' grants; '0' and anything else deny.
    _consentStatus = ad_Personalization == '1' ? services::ConsentState::Granted : services::ConsentState::Denied;
    // One answer decides all four kinds: '1' grants storage for ads and analytics, user data and
    // personalization together, and '0' denies them together.
    for (services::ConsentKind kind : {services::ConsentKind::AdStorage, services::ConsentKind::AnalyticsStorage,
                                       services::ConsentKind::AdUserData, services::ConsentKind::AdPersonalization})
        consentdata[kind] = _consentStatus;
    s->analytics().firebase().setConsent(consentdata);
}

bool FirebaseManager::takeStrFun(const std::string& jsonString) {
    auto level = listField<int>(jsonString, "Level");
    // On a refused record the earlier list stays as it was, and false tells the caller so.
    if (!level) return false;
    gameSelection.Level = std::move(*level);
    return true;
}

bool FirebaseManager::takeStrFun2(const std::string& jsonString) {
    // Only JSON true and false count as entries: {"WatchAd":[true,false]} is taken, while
    // {"WatchAd":[true,1]} is refused whole and the earlier list stays.
    auto watch = listField<bool>(jsonString, "WatchAd");
    if (!watch) return false;
    gameSelection2.WatchAd = std::move(*watch);
    return true;
}

} // namespace game
