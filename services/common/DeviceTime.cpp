/*
 * Converts between seconds since 1970, stored date codes, local calendar dates and command-line
 * text. Calendar arithmetic that needs no zone goes through daysFromCivil and civilFromDays, while
 * anything that depends on the device's zone goes through localtime_r and mktime, so the system's
 * daylight-saving rules apply. Encoding clamps what is out of range, whereas decoding and parsing
 * reject it.
 */
#include "services/common/DeviceTime.h"

#include <charconv>
#include <ctime>

#include "engine/device/Device.h"

namespace services {
namespace {

constexpr uint64_t kTicksMask = (uint64_t(1) << 62) - 1;
// Below 2^62, so a valid tick count never reaches the two kind bits.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;   // 9999-12-31 23:59:59.9999999
constexpr int64_t kEpochSeconds = kUnixEpochTicks / kTicksPerSecond;
constexpr int64_t kMaxUnixSeconds = kMaxTicks / kTicksPerSecond - kEpochSeconds;

// Days since 1970-01-01 in the Gregorian calendar. Years are counted from March, so the leap day
// falls at the end and the month lengths follow (153 * month + 2) / 5; 146097 is the number of
// days in 400 years. For 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 *
// 146097 + 135080 - 719468 = 0.
int64_t daysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which
// is January; January and February belong to the next calendar year, hence 369 + 1600 + 1 = 1970.
CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

// Plain division rounds towards zero, which would put moments before 1970 on the wrong day:
// floorDiv(-1, 86400) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::tm localFields(int64_t unixSeconds) {
    const auto t = std::time_t(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// The instant of a local wall-clock time; a time that a daylight-saving change skips or
// repeats is resolved as the system resolves it.
int64_t fromLocalWall(const CivilDate& date, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return int64_t(std::mktime(&tm));
}

// `month` must be 1 to 12, as it indexes the table; parseMoment checks it before calling.
int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at `pos`.
bool digitsAt(std::string_view s, size_t& pos, size_t digits, int& out) {
    // `pos` and `out` change only on success.
    if (pos + digits > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += digits;
    out = v;
    return true;
}

} // namespace

// The clock refers to the device and does not copy it, so the device must outlive every copy of
// the clock.
WallClock deviceClock(const eng::Device& device) {
    return [&device] { return device.nowSeconds(); };
}

int64_t encodeMoment(int64_t unixSeconds, MomentKind kind) {
    // Clamping first keeps the multiplication by kTicksPerSecond within 64 bits.
    if (unixSeconds < -kEpochSeconds) unixSeconds = -kEpochSeconds;
    if (unixSeconds > kMaxUnixSeconds) unixSeconds = kMaxUnixSeconds;
    int64_t seconds = unixSeconds;
    // An unspecified moment stores what the local clock shows, so the zone offset goes in; this
    // can push a clamped value past either end, hence the second clamp on the ticks.
    if (kind == MomentKind::Unspecified) seconds += localFields(unixSeconds).tm_gmtoff;
    int64_t ticks = (seconds + kEpochSeconds) * kTicksPerSecond;
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    // Kind 2 sets the top bit, so local codes are negative numbers: the second 0 of 1970 is stored
    // as -8602016068854775808. decodeMoment shifts the unsigned value to get the kind back.
    const uint64_t code = uint64_t(ticks) | (uint64_t(kind) << 62);
    return int64_t(code);
}

std::string momentText(int64_t unixSeconds, MomentKind kind) {
    return std::to_string(encodeMoment(unixSeconds, kind));
}

std::optional<int64_t> decodeMoment(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int64_t code = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole trimmed text must be the number; trailing characters or a 64-bit overflow make it
    // no date code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const uint64_t bits = uint64_t(code);
    const auto kind = int(bits >> 62);
    const auto ticks = int64_t(bits & kTicksMask);
    if (kind == 3 || ticks > kMaxTicks) return std::nullopt;
    const int64_t seconds = ticks / kTicksPerSecond - kEpochSeconds;
    if (kind != int(MomentKind::Unspecified)) return seconds;
    // The ticks are a local clock reading here, so they are split into date and time of day and
    // handed to mktime to find the instant. floorDiv keeps inDay within 0 to 86399 before 1970
    // too.
    const int64_t days = floorDiv(seconds, 86400);
    const int64_t inDay = seconds - days * 86400;
    return fromLocalWall(civilFromDays(days), int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60));
}

CivilDate localDate(int64_t unixSeconds) {
    const std::tm tm = localFields(unixSeconds);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// Goes through the calendar date because a local day may last 23 or 25 hours, so subtracting the
// time of day could miss midnight.
int64_t localMidnight(int64_t unixSeconds) { return fromLocalWall(localDate(unixSeconds), 0, 0, 0); }

int64_t daysBetween(const CivilDate& from, const CivilDate& to) {
    return daysFromCivil(to.year, to.month, to.day) - daysFromCivil(from.year, from.month, from.day);
}

std::string clockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (long long)h, (long long)m, (long long)s);
    return buf;
}

Result<int64_t> parseMoment(std::string_view text) {
    using R = Result<int64_t>;
    const std::string shown(text.substr(0, 40));
    const auto bad = [&](const char* why) {
        return R::failure("time '" + shown + "': " + why +
                          " (expected 2025-03-30T01:59:00, with Z or +02:00 for another zone, or @seconds)");
    };
    if (!text.empty() && text.front() == '@') {
        int64_t v = 0;
        const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size() || text.size() == 1) return bad("not a number of seconds");
        if (v < -kEpochSeconds || v > kMaxUnixSeconds) return bad("out of range");
        return v;
    }
    size_t p = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!digitsAt(text, p, 4, y) || p >= text.size() || text[p++] != '-' || !digitsAt(text, p, 2, mo) ||
        p >= text.size() || text[p++] != '-' || !digitsAt(text, p, 2, d))
        return bad("no date");
    // The order matters: the month is checked before daysInMonth uses it as an index.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo)) return bad("no such date");
    if (p < text.size() && (text[p] == 'T' || text[p] == ' ')) {
        ++p;
        if (!digitsAt(text, p, 2, h) || p >= text.size() || text[p++] != ':' || !digitsAt(text, p, 2, mi))
            return bad("no time of day");
        if (p < text.size() && text[p] == ':') {
            ++p;
            if (!digitsAt(text, p, 2, s)) return bad("no seconds");
        }
        if (h > 23 || mi > 59 || s > 59) return bad("no such time of day");
    }
    const CivilDate date{y, mo, d};
    // With no zone the text is local time, and a date alone means its local midnight.
    if (p == text.size()) return fromLocalWall(date, h, mi, s);
    int offset = 0;
    if (text[p] == 'Z' && p + 1 == text.size()) {
        offset = 0;
    } else if (text[p] == '+' || text[p] == '-') {
        const int sign = text[p++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!digitsAt(text, p, 2, oh) || p >= text.size() || text[p++] != ':' || !digitsAt(text, p, 2, om) ||
            p != text.size() || oh > 14 || om > 59)
            return bad("bad zone offset");
        offset = sign * (oh * 3600 + om * 60);
    } else {
        return bad("unexpected text after the time");
    }
    // The offset is subtracted to reach universal time: 2025-03-30T01:59:00+02:00 is 1743299940 -
    // 7200 = 1743292740.
    return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - offset;
}

} // namespace services
