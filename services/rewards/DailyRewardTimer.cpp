/*
 * Works out the wait from one stored moment and keeps a count of claims beside it. claim() checks
 * and records through the store directly, while isDueIn() and claimIn() work inside a caller's
 * transaction.
 */
#include "services/rewards/DailyRewardTimer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace services {

// last_ is built from settings_.lastClaimKey, so settings_ must stay declared before it.
DailyRewardTimer::DailyRewardTimer(eng::Prefs& prefs, WallClock clock, DailyTimerSettings settings)
    : prefs_(&prefs),
      clock_(std::move(clock)),
      settings_(std::move(settings)),
      last_(prefs, settings_.lastClaimKey, UnreadableMoment::MeansAbsent) {}

int64_t DailyRewardTimer::secondsUntilDue() const {
    const int64_t now = clock_();
    const auto last = last_.read(now);
    if (!last) return 0;
    // With an interval of 86400, a claim at 1000 leaves 37400 at 50000. A clock set back to 500
    // would give 86900, which is cut to 86400.
    return std::clamp<int64_t>(*last + settings_.interval - now, 0, settings_.interval);
}

int DailyRewardTimer::claims() const { return prefs_->getInt(settings_.claimsKey, 0); }

bool DailyRewardTimer::claim() {
    if (!isDue()) return false;
    const int64_t now = clock_();
    last_.write(now);
    prefs_->setInt(settings_.claimsKey, claims() + 1);
    eng::logInfo("rewards", "daily reward claimed (" + std::to_string(claims()) + " so far); the next in " +
                                clockText(settings_.interval));
    return true;
}

bool DailyRewardTimer::isDueIn(eng::PrefsTransaction& t, const DailyTimerSettings& settings, int64_t now) {
    if (!t.hasKey(settings.lastClaimKey)) return true;
    const auto last = decodeMoment(t.getString(settings.lastClaimKey));
    if (!last) return true;   // unreadable: as absent
    return std::clamp<int64_t>(*last + settings.interval - now, 0, settings.interval) <= 0;
}

// Does not test whether a claim is due: the caller must ask isDueIn() first. A negative stored
// count is taken as 0, so this claim makes it 1.
void DailyRewardTimer::claimIn(eng::PrefsTransaction& t, const DailyTimerSettings& settings, int64_t now) {
    t.setString(settings.lastClaimKey, momentText(now));
    t.setInt(settings.claimsKey, std::max(t.getInt(settings.claimsKey, 0), 0) + 1);
}

void DailyRewardTimer::reset() {
    last_.erase();
    prefs_->deleteKey(settings_.claimsKey);
}

} // namespace services
