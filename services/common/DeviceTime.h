#pragma once
// Moments on the device's wall clock, as the reward timers and the retention counter keep
// them in the settings store.
//
// A stored moment is the decimal text of a 64-bit date code: the low 62 bits count 100 ns
// ticks since 0001-01-01 00:00:00, the top two bits say what kind of moment it is:
//   0  unspecified: the ticks are a local wall-clock time (read back in the device's zone)
//   1  universal:   the ticks are universal time
//   2  local:       the ticks are the universal instant, flagged as a local moment
// Kinds 1 and 2 name an instant, so a daylight-saving change or a trip across zones does not
// move them; writers here use kind 2. Anything else (not a number, kind 3, ticks past the
// year 9999) is not a date code.
//
// The wall clock is the device's (eng::Device::nowSeconds, seconds since 1970 in universal
// time), which the command line and tests can set.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/common/Result.h"

namespace eng {
class Device;
}

namespace services {

// Seconds since 1970-01-01 00:00:00 universal time.
using WallClock = std::function<int64_t()>;
WallClock deviceClock(const eng::Device& device);

enum class MomentKind { Unspecified = 0, Universal = 1, Local = 2 };

inline constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t encodeMoment(int64_t unixSeconds, MomentKind kind = MomentKind::Local);
std::string momentText(int64_t unixSeconds, MomentKind kind = MomentKind::Local);
// The instant a date code names (whole seconds, rounded down); empty when `text` is not one.
std::optional<int64_t> decodeMoment(std::string_view text);

// A calendar date.
struct CivilDate {
    int year = 1970, month = 1, day = 1;
    bool operator==(const CivilDate&) const = default;
};
// The device's local date at an instant (its zone from the system, TZ on Linux).
CivilDate localDate(int64_t unixSeconds);
// The instant of local midnight that starts the local date of `unixSeconds`.
int64_t localMidnight(int64_t unixSeconds);
// Calendar days from `from` to `to` (negative when `to` is earlier): 1 from any time of one
// day to any time of the next, whatever the length of the day in hours.
int64_t daysBetween(const CivilDate& from, const CivilDate& to);

// "HH:MM:SS" of a duration (hours may pass 99; negative counts as zero).
std::string clockText(int64_t seconds);

// A moment written for the command line: "2025-03-30T01:59:00" or "2025-03-30 01:59" (local
// time), with "Z" or "+02:00" after it (that offset), or "@1743296340" (seconds since 1970).
Result<int64_t> parseMoment(std::string_view text);

} // namespace services
