#pragma once
// What the ad, consent and analytics components share: the outside services of the run, the
// device flags the low-memory rule sets, the available memory and the connection.
//
// A run has the services (the app builds them from the command line; a test makes its own) or
// none: headless runs that ask for none, the demo and the quick fights have no ad objects at
// all, so they run exactly as before any of this existed.

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/device/Device.h"
#include "game/GameStatics.h"
#include "game/analytics/RamInfo.h"
#include "game/match/Store.h"

namespace services {
class AdNetwork;
class Services;
}

namespace game {

struct ServiceLink {
    static inline services::Services* services = nullptr;
    static inline const ResetBetweenRuns statics_{services};
};

// The run's outside services, or null.
inline services::Services* outside() { return ServiceLink::services; }
// The mediation network and the second network of the run, or null.
services::AdNetwork* mediationNetwork();
services::AdNetwork* secondNetwork();

// A device flag of the low-memory rule ("NoAds", "AdsStop", "MaxAdStop") is set.
inline bool flagSet(const eng::Component& c, const keys::IntKey& key) { return Store(c.runtime().prefs()).get(key) == 1; }

// Available memory in megabytes, as the ad decisions compare it with 400 and 600.
inline float availableRam(const eng::Component& c) { return RamInfo::GetAvailableRam(c.runtime().device()); }

inline bool online(const eng::Component& c) { return c.runtime().device().internetReachable(); }

} // namespace game
