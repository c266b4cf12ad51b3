#pragma once
// The daily-reward timer: says whether the next daily reward is due and how long until it
// is, and records a claim. A reward is due on the first run and again one interval (24
// hours) after the last claim; a gap of several days makes the next one due, nothing more
// (the sequence of boxes is the game's). Its state is its own in the settings store: the
// moment of the last claim and the number of claims.
//
// The clock is the device's (the command line can set it). A stored moment that cannot be
// read counts as absent (the reward is due); a clock set back before the last claim never
// makes the wait longer than one interval.

#include <cstdint>
#include <optional>
#include <string>

#include "services/common/DeviceTime.h"
#include "services/rewards/StoredMoment.h"

namespace eng {
class Prefs;
class PrefsTransaction;
} // namespace eng

namespace services {

struct DailyTimerSettings {
    int64_t interval = 24 * 3600;
    std::string lastClaimKey = "DailyRewardsLastClaim";
    std::string claimsKey = "DailyRewardsClaims";
};

class DailyRewardTimer {
public:
    DailyRewardTimer(eng::Prefs& prefs, WallClock clock, DailyTimerSettings settings = {});

    bool isDue() const { return secondsUntilDue() <= 0; }
    // 0 when due.
    int64_t secondsUntilDue() const;
    // "HH:MM:SS" until due ("00:00:00" when due).
    std::string timeLeftText() const { return clockText(secondsUntilDue()); }
    // The moment of the last claim, if there was a readable one.
    std::optional<int64_t> lastClaim() const { return last_.read(clock_()); }
    int claims() const;

    // Records a claim when one is due (the moment now, one more claim) and returns true;
    // returns false and changes nothing when none is due.
    bool claim();
    // Forgets every claim (a new player).
    void reset();

    // The same rules inside one change of the store, for a claim that must be recorded with
    // what it grants (a daily box marked, granted and its claim recorded as one).
    static bool isDueIn(eng::PrefsTransaction& t, const DailyTimerSettings& settings, int64_t now);
    static void claimIn(eng::PrefsTransaction& t, const DailyTimerSettings& settings, int64_t now);
    const DailyTimerSettings& settings() const { return settings_; }
    int64_t now() const { return clock_(); }

private:
    eng::Prefs* prefs_;
    WallClock clock_;
    DailyTimerSettings settings_;
    StoredMoment last_;
};

} // namespace services
