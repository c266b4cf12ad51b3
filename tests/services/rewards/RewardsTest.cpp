// The daily-reward timer and the prize wheel on the device clock: when a reward is due, what
// a claim records, how a damaged stamp reads, and a wheel that reports each spin once.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "services/common/DeviceTime.h"
#include "services/rewards/DailyRewardTimer.h"
#include "services/rewards/PrizeWheel.h"
#include "services/rewards/StoredMoment.h"

namespace {

using services::DailyRewardTimer;
using services::PrizeWheel;
using services::StoredMoment;
using services::UnreadableMoment;
using services::WheelSlot;
using services::WheelState;

// The base for the times in this file: claims, stamps and waits are written as offsets from it, in
// seconds.
constexpr int64_t kT = 1'735'725'600;   // 2025-01-01 10:00 universal time
constexpr int64_t kHour = 3600;

class DailyTimer : public ::testing::Test {
protected:
    std::unique_ptr<eng::Prefs> prefs = eng::Prefs::open("", "settings");
    int64_t now = kT;
    // Reads the fixture's now on each call, so assigning now moves time for timers that already
    // exist.
    services::WallClock clock = [this] { return now; };
};

TEST_F(DailyTimer, AClaimIsDueOnTheFirstRunThenADayAfterEachClaim) {
    DailyRewardTimer timer(*prefs, clock);
    EXPECT_TRUE(timer.isDue());
    EXPECT_EQ(timer.timeLeftText(), "00:00:00");
    EXPECT_TRUE(timer.claim());
    EXPECT_FALSE(timer.claim()) << "a second tap changes nothing";
    EXPECT_EQ(timer.claims(), 1);
    EXPECT_EQ(timer.lastClaim(), kT);
    // 82800 + 3540 + 59 = 86399 seconds after the claim, one short of a full day, so the last
    // second still blocks and the next check, at exactly 86400, is due.
    now = kT + 23 * kHour + 59 * 60 + 59;
    EXPECT_FALSE(timer.isDue());
    EXPECT_EQ(timer.secondsUntilDue(), 1);
    EXPECT_EQ(timer.timeLeftText(), "00:00:01");
    now = kT + 24 * kHour;
    // A second timer on the same store stands in for a restart: it can know of the first claim
    // only through what was saved there.
    DailyRewardTimer afterRestart(*prefs, clock);
    EXPECT_TRUE(afterRestart.isDue()) << "the stamp is in the settings store";
    // Nine days after the first claim, just one claim is accepted. Missed days don't pile up, and
    // the total of 2 includes the claim made through the first timer.
    now = kT + 24 * kHour * 9;
    EXPECT_TRUE(afterRestart.claim()) << "a gap of days makes the next one due";
    EXPECT_FALSE(afterRestart.claim());
    EXPECT_EQ(afterRestart.claims(), 2);
    afterRestart.reset();
    EXPECT_TRUE(afterRestart.isDue());
    EXPECT_EQ(afterRestart.claims(), 0);
}

TEST_F(DailyTimer, ADamagedStampCountsAsAbsentAndAClockSetBackWaitsAtMostADay) {
    DailyRewardTimer timer(*prefs, clock);
    // Written straight into the store, past the timer, so the key must match the one the timer
    // reads.
    prefs->setString("DailyRewardsLastClaim", "not a date");
    EXPECT_TRUE(timer.isDue());
    EXPECT_FALSE(timer.lastClaim());
    EXPECT_TRUE(timer.claim());
    EXPECT_EQ(timer.lastClaim(), kT) << "the claim writes a good stamp over it";
    // The stamp now lies 30 days ahead, so stamp plus a day would mean a 31-day wait. The timer
    // has to cap that at 24 hours.
    now = kT - 30 * 24 * kHour;   // the player turned the clock back a month
    EXPECT_EQ(timer.secondsUntilDue(), 24 * kHour);
}

TEST(StoredMomentRead, AbsentReadableAndUnreadableTextsReadByTheOwnersRule) {
    auto prefs = eng::Prefs::open("", "settings");
    struct Case {
        const char* name;
        std::optional<std::string> text;   // empty: no key
        UnreadableMoment rule;
        std::optional<int64_t> read;
    };
    // Offset by 100 seconds from the reading time, so a stored moment can't be confused with the
    // fallback to now, which gives kT itself.
    const std::string good = services::momentText(kT + 100);
    const Case cases[] = {
        {"absent", std::nullopt, UnreadableMoment::MeansNow, std::nullopt},
        {"readable", good, UnreadableMoment::MeansNow, kT + 100},
        {"readable, absent rule", good, UnreadableMoment::MeansAbsent, kT + 100},
        {"garbage means now", "garbage", UnreadableMoment::MeansNow, kT},
        {"empty means now", "", UnreadableMoment::MeansNow, kT},
        {"garbage means absent", "garbage", UnreadableMoment::MeansAbsent, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the text left by the previous case, otherwise a case without a key would find
        // one.
        prefs->deleteAll();
        if (c.text) prefs->setString("timeRemainig", *c.text);
        StoredMoment m(*prefs, "timeRemainig", c.rule);
        // Existence is about the key, not its content: garbage under MeansAbsent exists and still
        // reads as nothing.
        EXPECT_EQ(m.exists(), c.text.has_value());
        EXPECT_EQ(m.read(kT), c.read);
        // A readable text gives 100 seconds, an unreadable one that means now gives 0, and a
        // moment that reads as absent gives no number at all.
        EXPECT_EQ(m.secondsUntil(kT), c.read ? std::optional<int64_t>(*c.read - kT) : std::nullopt);
    }
    StoredMoment m(*prefs, "timeRemainig", UnreadableMoment::MeansNow);
    m.write(kT + 24 * kHour);
    EXPECT_EQ(m.secondsUntil(kT + 23 * kHour), kHour);
    EXPECT_LE(*m.secondsUntil(kT + 24 * kHour), 0);
    m.erase();
    EXPECT_FALSE(m.exists());
}

// The wheel's slots as the menu configures them (values the game grants for them).
std::vector<WheelSlot> menuSlots() {
    // A slot is known by its position from 0, not by its value: slot 3 is the entry worth 80. The
    // weights add up to 12, and eight slots take 45 degrees each.
    return {{1, "500", 1}, {2, "10", 3}, {3, "50", 2}, {80, "100", 2}, {100, "Bow", 1}, {140, "Axe", 1},
            {150, "Skin", 1}, {200, "Skin", 1}};
}

// Drives a wheel with simulated time and records its callbacks. The callbacks hold this, so a
// Spinner has to stay where it was built.
struct Spinner {
    explicit Spinner(services::WheelSettings s = {}) : wheel(menuSlots(), s) {
        wheel.onValidateRound = [this] { ++validations; };
        wheel.onResult = [this](int slot, const WheelSlot& prize) { results.push_back({slot, prize.value}); };
        wheel.onReadyForNextRound = [this] { ++readies; };
    }
    void run(double seconds) {
        // Rounds to the nearest whole number of ticks, because 0.02 is not exact in binary and a
        // plain cast could lose one. For example, run(2.1) makes 105 ticks. The time carries on
        // from one call to the next.
        for (int i = 0; i < int(seconds / 0.02 + 0.5); ++i) {
            now += 0.02;
            wheel.tick(now);
        }
    }
    PrizeWheel wheel;
    eng::Random random{42};
    double now = 0;
    int validations = 0, readies = 0;
    std::vector<std::pair<int, int>> results;
};

TEST(PrizeWheelRound, APressedRoundIsValidatedThenSpinsAndReportsItsSlotOnce) {
    Spinner s;
    EXPECT_FALSE(s.wheel.pressSpin()) << "not set up";
    EXPECT_FALSE(s.wheel.allowRound(s.random));
    s.wheel.setUp();
    ASSERT_TRUE(s.wheel.pressSpin());
    EXPECT_FALSE(s.wheel.pressSpin()) << "one press waits for its answer";
    EXPECT_EQ(s.validations, 0) << "asked at the next tick";
    s.run(0.02);
    EXPECT_EQ(s.validations, 1);
    // Has to come before allowRound, which picks the slot.
    s.wheel.forceNextSlot(3);
    ASSERT_TRUE(s.wheel.allowRound(s.random));
    EXPECT_EQ(s.wheel.state(), WheelState::Spinning);
    EXPECT_FALSE(s.wheel.allowRound(s.random)) << "a turning wheel cannot be allowed another round";
    EXPECT_FALSE(s.wheel.pressSpin());
    s.run(2);
    EXPECT_TRUE(s.results.empty()) << "still turning";
    const double midway = s.wheel.angle();
    // 4.1 seconds since the round was allowed: enough for the result, but too early for the ready
    // callback, which the next second brings.
    s.run(2.1);
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0], (std::pair<int, int>{3, 80}));
    EXPECT_NE(midway, s.wheel.angle());
    // 360 - 135 = 225 degrees, so the wheel's angle runs against the slot order.
    EXPECT_NEAR(s.wheel.angle(), 360.0 - 3 * 45.0, 1e-6) << "slot 3 rests under the pointer";
    EXPECT_EQ(s.readies, 0);
    s.run(1);
    EXPECT_EQ(s.readies, 1);
    EXPECT_EQ(s.wheel.state(), WheelState::Ready);
    s.run(30);
    EXPECT_EQ(s.results.size(), 1u) << "reported once";
    EXPECT_EQ(s.wheel.roundsPlayed(), 1);

    ASSERT_TRUE(s.wheel.pressSpin());
    // Lets the request go out on a tick, so the denial answers a round that is really waiting. The
    // second denial finds none.
    s.run(0.1);
    EXPECT_TRUE(s.wheel.denyRound());
    EXPECT_FALSE(s.wheel.denyRound());
    EXPECT_EQ(s.wheel.state(), WheelState::Ready);
    s.run(10);
    EXPECT_EQ(s.results.size(), 1u) << "a denied round spins nothing";
}

TEST(PrizeWheelRound, AWheelSetUpAgainOrStoppedWhileTurningReportsNothingForThatSpin) {
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "set up again");
        Spinner s;
        s.wheel.setUp();
        ASSERT_TRUE(s.wheel.allowRound(s.random)) << "an extra spin needs no press";
        // Stops partway through the turn, before a result could have been reported.
        s.run(1);
        if (stop) s.wheel.stop();
        else s.wheel.setUp();
        // Longer than a whole turn and its wait, so a leftover result or ready callback would show
        // up here.
        s.run(10);
        EXPECT_TRUE(s.results.empty());
        EXPECT_EQ(s.readies, 0);
        EXPECT_EQ(s.wheel.state(), stop ? WheelState::Off : WheelState::Ready);
    }
}

TEST(PrizeWheelRound, AnExtraSpinMayFollowTheResultAndTheRoundLimitHolds) {
    // The last value limits the wheel to two rounds.
    Spinner s(services::WheelSettings{4.0, 0.8, 5, 2});
    s.wheel.setUp();
    ASSERT_TRUE(s.wheel.allowRound(s.random));
    // Lands between the result and the end of the wait that follows it, the only stretch in which
    // the state is Stopped with a round still to play.
    s.run(4.1);
    ASSERT_EQ(s.wheel.state(), WheelState::Stopped);
    ASSERT_TRUE(s.wheel.allowRound(s.random)) << "the last slot was reported: it may turn again";
    s.run(10);
    EXPECT_EQ(s.results.size(), 2u);
    EXPECT_FALSE(s.wheel.canPlayAnotherRound());
    EXPECT_FALSE(s.wheel.allowRound(s.random));
    // With the limit reached the wheel stays Stopped, even though the wait after the second round
    // did end in a ready callback.
    EXPECT_EQ(s.wheel.state(), WheelState::Stopped);
    EXPECT_EQ(s.readies, 1) << "the interrupted wait for the next round says nothing";
}

TEST(PrizeWheelDraw, SlotsComeAsOftenAsTheirWeightsSayAndASeedRepeatsThem) {
    PrizeWheel a(menuSlots(), {0, 0, 5, 0}), b(menuSlots(), {0, 0, 5, 0});
    eng::Random ra(7), rb(7);
    std::map<int, int> counts;
    const int spins = 12000;
    double t = 0;
    for (int i = 0; i < spins; ++i) {
        // Starts each round afresh, so one round's state can't block the next allowRound.
        a.setUp();
        b.setUp();
        ASSERT_TRUE(a.allowRound(ra));
        ASSERT_TRUE(b.allowRound(rb));
        t += 0.02;
        a.tick(t);
        b.tick(t);
        ASSERT_EQ(a.currentSlot(), b.currentSlot()) << "the same seed draws the same slots";
        ++counts[*a.currentSlot()];
    }
    double total = 0;
    for (const auto& s : menuSlots()) total += s.weight;
    for (size_t i = 0; i < menuSlots().size(); ++i) {
        // With 12000 spins and a total weight of 12, each unit of weight is worth 1000 hits, so
        // weight 3 expects 3000.
        const double expected = spins * menuSlots()[i].weight / total;
        // The margin is about five standard deviations, roughly 158 hits around 1000. The seed is
        // fixed, so the outcome is the same on each run. A slot never drawn counts as 0 here and
        // fails.
        EXPECT_NEAR(counts[int(i)], expected, 5 * std::sqrt(expected)) << "slot " << i;
    }
    PrizeWheel zero({{1, "a", 0}, {2, "b", 0}});
    eng::Random r(1);
    zero.setUp();
    EXPECT_TRUE(zero.allowRound(r)) << "no weights: every slot gets the same chance";
    PrizeWheel one({{1, "never", 0}, {2, "always", 1}});
    for (int i = 0; i < 50; ++i) {
        one.setUp();
        ASSERT_TRUE(one.allowRound(r));
        // Read without a tick: the slot is already settled when allowRound returns. A zero weight
        // beside a positive one is never drawn, unlike the case above where all are zero.
        EXPECT_EQ(one.currentSlot(), 1);
    }
}

} // namespace
