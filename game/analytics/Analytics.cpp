/*
 * Starts the game analytics service from the first copy's awake() and settles the stored menu
 * variant from start(). AbTest() either stores a variant or schedules itself again, with
 * rulesRecallTime limiting the repeats across calls.
 */
#include "game/analytics/Analytics.h"

#include <exception>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameContext.h"
#include "game/Persistent.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {

void Analytics::awake() {
    if (!keepFirstCopy(inst, *this)) return;
    initializeService();
}

void Analytics::onDestroy() {
    if (inst == this) inst = nullptr;
}

void Analytics::initializeService() {
    if (services::Services* s = outside()) s->analytics().gameAnalytics().initialize();
}

void Analytics::start() {
    // Nothing marks a new user, so a device that has no variant yet is one.
    if (isNewUser || !storeOf(*this).has(keys::B)) AbTest();
}

void Analytics::AbTest() {
    services::Services* s = outside();
    Store store = storeOf(*this);
    // Without the services there is nothing to wait for, so variant A is stored at once.
    if (!s) {
        store.set(keys::B, 0);
        return;
    }
    services::Experiments& experiments = s->experiments();
    experiments.refresh();
    if (experiments.ready()) {
        try {
            const std::string value = experiments.value("menu", "a");
            if (value.empty()) {
                store.set(keys::B, 0);
                return;
            }
            valSt = value;
            // Only an exact "b" gives 1; "a", "B" or any other text gives 0.
            store.set(keys::B, value == "b" ? 1 : 0);
            eng::logInfo("analytics", "GameAnalyticsTest " + valSt);
        } catch (const std::exception& e) {
            eng::logWarn("analytics", std::string("Remoteconfig exception=>") + e.what());
            store.set(keys::B, 0);
        }
        return;
    }
    // With a service that stays unready, the calls come at about 0, 2, 4 and 6 s, and the fourth
    // falls through to variant A. The counter is never reset, so a later call gets no fresh
    // retries.
    if (rulesRecallTime < kRetries) {
        ++rulesRecallTime;
        runtime().scheduler().invoke(this, kRetryDelay, [this] { AbTest(); });
        return;
    }
    store.set(keys::B, 0);
}

} // namespace game
