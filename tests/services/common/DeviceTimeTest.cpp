// Stored moments as date codes, the device's calendar across daylight-saving days, and the
// times a player or a test writes on the command line.

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "services/common/DeviceTime.h"
#include "support/TimeZone.h"

namespace {

using services::CivilDate;
using services::decodeMoment;
using services::MomentKind;

using testsupport::InZone;

// Checks the conversions between epoch seconds and other forms of a moment: tick codes that carry
// a kind in their top two bits, calendar dates, command-line text and clock text. The groups share
// the epoch second below as a reference point. Where a result depends on local time, the test sets
// up Paris first, because the expected numbers use its offsets of one hour in winter and two in
// summer. Text that cannot be read has to come back as an empty or failed result.
constexpr int64_t k2024 = 1'704'067'200;   // 2024-01-01T00:00:00Z

TEST(DateCode, MomentsGoThroughTheirCodeAndKnownCodesReadBack) {
    InZone zone("Europe/Paris");
    // 2024-01-01 00:00 universal time is 638,396,640,000,000,000 ticks.
    EXPECT_EQ(services::encodeMoment(k2024, MomentKind::Universal), int64_t(638396640000000000LL | (1LL << 62)));
    // Without kind bits the ticks are Paris wall time. Midnight there is 23:00 universal on 31
    // December, which is 3600 seconds before k2024.
    EXPECT_EQ(decodeMoment("638396640000000000"), k2024 - 3600) << "unspecified: a wall-clock time in Paris";
    EXPECT_EQ(decodeMoment(std::to_string(638396640000000000LL | (1LL << 62))), k2024);
    for (const MomentKind kind : {MomentKind::Unspecified, MomentKind::Universal, MomentKind::Local}) {
        // The last value is 2025-03-30 00:59 universal, 01:59 in Paris, one minute before the
        // clocks jump to 03:00. An offset taken from the wrong side of the jump would move the
        // round trip by an hour.
        for (const int64_t t : {int64_t(0), k2024, k2024 + 86399, int64_t(1'743'296'340) /* a DST morning */}) {
            SCOPED_TRACE(std::to_string(int(kind)) + " " + std::to_string(t));
            EXPECT_EQ(decodeMoment(services::momentText(t, kind)), t);
        }
    }
    EXPECT_LT(services::encodeMoment(k2024, MomentKind::Local), 0) << "the local flag is the top bit";
}

TEST(DateCode, TextThatIsNotACodeReadsAsNothing) {
    // The twenty-digit number does not fit in 64 bits, so it has to be refused rather than
    // wrapped.
    for (const char* text : {"", "   ", "abc", "12ab", "1.5", "0x10", "99999999999999999999",
                             "-4611686018427387904" /* kind 3 */, "3155378976000000000" /* past 9999 */}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(decodeMoment(text));
    }
    EXPECT_EQ(decodeMoment(" " + services::momentText(k2024) + "\n"), k2024) << "blanks around are fine";
}

TEST(LocalCalendar, DaysCountDatesNotHoursAcrossADaylightSavingDay) {
    InZone zone("Europe/Paris");
    // 2025-03-30 is 23 hours long in Paris.
    const int64_t saturdayNoon = services::parseMoment("2025-03-29T12:00:00").value();
    const int64_t sundayLate = services::parseMoment("2025-03-30T23:30:00").value();
    const int64_t mondayEarly = services::parseMoment("2025-03-31T00:10:00").value();
    EXPECT_EQ(services::localDate(sundayLate), (CivilDate{2025, 3, 30}));
    EXPECT_EQ(services::localMidnight(mondayEarly) - services::localMidnight(sundayLate), 23 * 3600);
    EXPECT_EQ(services::daysBetween(services::localDate(saturdayNoon), services::localDate(sundayLate)), 1);
    // Only 40 minutes pass between these two moments, but the date changes once, so the answer is
    // 1.
    EXPECT_EQ(services::daysBetween(services::localDate(sundayLate), services::localDate(mondayEarly)), 1);
    EXPECT_EQ(services::daysBetween(CivilDate{2024, 2, 28}, CivilDate{2024, 3, 1}), 2) << "a leap year";
    EXPECT_EQ(services::daysBetween(CivilDate{2025, 1, 8}, CivilDate{2025, 1, 1}), -7);
}

TEST(CommandLineTime, ReadsLocalUniversalOffsetAndEpochTimes) {
    InZone zone("Europe/Paris");
    struct Case {
        const char* text;
        // Because -1 marks a refusal, no row can expect the valid moment one second before the
        // epoch.
        int64_t expect;   // -1: refused
    };
    const Case cases[] = {
        {"2024-01-01T00:00:00Z", k2024},
        {"2024-01-01T01:00:00", k2024},   // Paris, winter
        {"2024-01-01 01:00", k2024},
        {"2024-01-01", k2024 - 3600},
        {"2024-01-01T02:30:00+02:30", k2024},
        {"2023-12-31T19:00:00-05:00", k2024},
        {"@1704067200", k2024},
        {"@-5", -5},
        {"2024-02-30T00:00:00", -1},
        {"2024-13-01", -1},
        {"2024-01-01T24:00", -1},
        {"2024-01-01T10:00:00 Paris", -1},
        {"tomorrow", -1},
        {"@", -1},
        {"@12x", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = services::parseMoment(c.text);
        if (c.expect == -1) {
            // The assertion ends the test if the text was accepted, so error() is read only from a
            // failed result.
            ASSERT_FALSE(t);
            EXPECT_NE(t.error().find("expected 2025-03-30T01:59:00"), std::string::npos) << t.error();
        } else {
            ASSERT_TRUE(t) << t.error();
            EXPECT_EQ(t.value(), c.expect);
        }
    }
}

TEST(ClockText, HoursMinutesSecondsWithTwoDigits) {
    EXPECT_EQ(services::clockText(0), "00:00:00");
    EXPECT_EQ(services::clockText(-5), "00:00:00");
    EXPECT_EQ(services::clockText(3599), "00:59:59");
    EXPECT_EQ(services::clockText(24 * 3600 - 1), "23:59:59");
    // Hours are not wrapped into days: 360,061 seconds give 100 hours, 1 minute and 1 second.
    EXPECT_EQ(services::clockText(100 * 3600 + 61), "100:01:01");
}

} // namespace
