// Changes that build on the stored value: saturating adds, raises to a maximum, writes only
// when unset and changes of several keys made as one; values outside a key's range; and two
// connections on one file, where each sees what the other stored and neither loses the
// other's changes.

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/storage/Prefs.h"

namespace {

using eng::IntRange;
using eng::FloatRange;
using eng::Prefs;
using storetest::LogRecorder;
using storetest::TempFolder;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr IntRange kBalance{0, kMaxInt};

// Every case runs on the in-memory store and the file store.
class StoreKind : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<Prefs> open() { return Prefs::open(GetParam() ? folder.file("settings.db") : "", "settings"); }
    TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(Store, StoreKind, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "File" : "Memory"; });

struct AddCase {
    const char* name;
    std::function<void(Prefs&)> before;   // what the key holds
    int64_t delta;
    int defaultValue;
    IntRange range;
    int expected;
    size_t logLines;   // one for a damaged value
};

TEST_P(StoreKind, AddsStopAtTheEndsOfTheRange) {
    const AddCase cases[] = {
        {"AnAbsentKeyStartsAtTheDefault", [](Prefs&) {}, 100, 0, kBalance, 100, 0},
        {"AnAbsentKeyWithAnotherDefault", [](Prefs&) {}, 5, 1000, kBalance, 1005, 0},
        {"AWinNearTheTopStopsAtTheMaximum", [](Prefs& p) { p.setInt("k", kMaxInt - 50); }, 100, 0, kBalance,
         kMaxInt, 0},
        {"ASpendBeyondTheBalanceStopsAtZero", [](Prefs& p) { p.setInt("k", 30); }, -100, 0, kBalance, 0, 0},
        {"AnUnrangedKeyStopsAtTheSmallestInt", [](Prefs& p) { p.setInt("k", kMinInt + 5); }, -100, 0, IntRange{},
         kMinInt, 0},
        {"AnUnrangedKeyStopsAtTheLargestInt", [](Prefs& p) { p.setInt("k", kMaxInt); }, 1, 0, IntRange{}, kMaxInt, 0},
        {"AHugeDeltaStops", [](Prefs& p) { p.setInt("k", 7); }, int64_t(1) << 50, 0, kBalance, kMaxInt, 0},
        {"ANegativeBalanceIsDamagedAndCountsAsTheDefault", [](Prefs& p) { p.setInt("k", -5); }, 100, 0, kBalance,
         100, 1},
        {"ANumberAsTextAdds", [](Prefs& p) { p.setString("k", "250"); }, 100, 0, kBalance, 350, 0},
        {"WordsCountAsTheDefault", [](Prefs& p) { p.setString("k", "lots"); }, 100, 0, kBalance, 100, 0},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefs = open();
        prefs->deleteAll();
        c.before(*prefs);
        LogRecorder rec;
        EXPECT_EQ(prefs->addInt("k", c.delta, c.defaultValue, c.range), c.expected);
        EXPECT_EQ(prefs->getInt("k", -1, c.range), c.expected);
        EXPECT_EQ(rec.lines.size(), c.logLines) << rec.all();
        // What an add stores is an int, whatever the key held before.
        ASSERT_EQ(prefs->entries().size(), 1u);
        EXPECT_EQ(prefs->entries()[0].type, eng::PrefsEntry::Type::Int);
    }
}

TEST_P(StoreKind, RaisesKeepTheBest) {
    auto prefs = open();
    const FloatRange score{0.0f, std::numeric_limits<float>::max()};
    EXPECT_EQ(prefs->raiseFloat("HighScore", 12.5f, 0.0f, score), 12.5f);
    EXPECT_EQ(prefs->raiseFloat("HighScore", 3.0f, 0.0f, score), 12.5f) << "a lower score leaves the best";
    EXPECT_EQ(prefs->raiseFloat("HighScore", std::nanf(""), 0.0f, score), 12.5f);
    EXPECT_EQ(prefs->raiseFloat("HighScore", -1.0f, 0.0f, score), 12.5f);
    EXPECT_EQ(prefs->raiseFloat("HighScore", 12.75f, 0.0f, score), 12.75f);
    prefs->setFloat("HighScore", -4.0f);   // damaged: counts as no best score at all
    EXPECT_EQ(prefs->raiseFloat("HighScore", 0.5f, 0.0f, score), 0.5f);

    EXPECT_EQ(prefs->raiseInt("best", 5), 5);
    EXPECT_EQ(prefs->raiseInt("best", 4), 5);
    EXPECT_EQ(prefs->raiseInt("best", 9, 0, IntRange{0, 7}), 5) << "a value outside the range is never stored";
}

TEST_P(StoreKind, SetIfUnsetWritesOnce) {
    auto prefs = open();
    EXPECT_TRUE(prefs->setIntIfUnset("WeaponLocked3", 1));
    EXPECT_FALSE(prefs->setIntIfUnset("WeaponLocked3", 1));
    prefs->setInt("SkinLocked4", 0);
    EXPECT_FALSE(prefs->setIntIfUnset("SkinLocked4", 1)) << "a key that holds 0 is set";
    EXPECT_EQ(prefs->getInt("SkinLocked4"), 0);
}

// A purchase: both writes or neither.
TEST_P(StoreKind, AChangeOfSeveralKeysIsMadeWholeOrNotAtAll) {
    auto prefs = open();
    prefs->setInt("Coins", 120);
    auto buy = [](int price, std::string item) {
        return [price, item](eng::PrefsTransaction& t) {
            const int coins = t.getInt("Coins");
            t.setInt(item, 1);   // written first, undone when the change declines
            if (coins < price) return false;
            t.setInt("Coins", coins - price);
            return true;
        };
    };
    EXPECT_TRUE(prefs->update(buy(100, "SkinLocked5")));
    EXPECT_FALSE(prefs->update(buy(100, "SkinLocked6")));
    EXPECT_EQ(prefs->getInt("Coins"), 20);
    EXPECT_EQ(prefs->getInt("SkinLocked5"), 1);
    EXPECT_FALSE(prefs->hasKey("SkinLocked6")) << "a declined change leaves nothing behind";
    if (GetParam()) {
        prefs.reset();
        prefs = open();
        EXPECT_EQ(prefs->getInt("Coins"), 20);
        EXPECT_FALSE(prefs->hasKey("SkinLocked6"));
    }
}

struct RangeCase {
    const char* name;
    std::function<void(Prefs&)> store;
    bool damaged;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class OutOfRange : public ::testing::TestWithParam<RangeCase> {};

INSTANTIATE_TEST_SUITE_P(Store, OutOfRange,
                         ::testing::Values(RangeCase{"ANegativeInt", [](Prefs& p) { p.setInt("k", -5); }, true},
                                           RangeCase{"AnIntAboveTheRange", [](Prefs& p) { p.setInt("k", 8); }, true},
                                           RangeCase{"ANegativeFloat", [](Prefs& p) { p.setFloat("k", -0.5f); }, true},
                                           RangeCase{"AHugeFloat", [](Prefs& p) { p.setFloat("k", 1e12f); }, true},
                                           RangeCase{"ANegativeNumberAsText", [](Prefs& p) { p.setString("k", "-3"); },
                                                     true},
                                           RangeCase{"TheLowestValue", [](Prefs& p) { p.setInt("k", 0); }, false},
                                           RangeCase{"TheHighestValue", [](Prefs& p) { p.setInt("k", 7); }, false},
                                           RangeCase{"ANumberAsTextInRange", [](Prefs& p) { p.setString("k", "6"); },
                                                     false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A daily-reward index of 0 to 7 holding something else reads as its default, said once.
TEST_P(OutOfRange, ReadsAsTheDefaultWithOneLogLine) {
    const RangeCase& c = GetParam();
    auto prefs = Prefs::open("", "settings");
    c.store(*prefs);
    const IntRange box{0, 7};
    LogRecorder rec;
    const int first = prefs->getInt("k", 3, box);
    const int second = prefs->getInt("k", 3, box);
    EXPECT_EQ(first, second);
    if (c.damaged) {
        EXPECT_EQ(first, 3);
        ASSERT_EQ(rec.lines.size(), 1u) << "one line, however often the value is read\n" << rec.all();
        EXPECT_NE(rec.lines[0].message.find("\"k\""), std::string::npos) << rec.all();
        EXPECT_EQ(prefs->getFloat("k", 3.0f, FloatRange{0.0f, 7.0f}), 3.0f);
    } else {
        EXPECT_NE(first, 3);
        EXPECT_TRUE(rec.lines.empty()) << rec.all();
    }
    EXPECT_TRUE(prefs->hasKey("k")) << "a damaged value is read as the default, not removed";
}

// ---- two connections on one file ----

class TwoConnections : public ::testing::Test {
protected:
    // Reads check the file every couple of milliseconds; this is safely past that.
    static void pastTheRecheck() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
    TempFolder folder;
    std::string path = folder.file("settings.db");
    std::unique_ptr<Prefs> a = Prefs::open(path, "settings");
    std::unique_ptr<Prefs> b = Prefs::open(path, "settings");
};

TEST_F(TwoConnections, EachReadsWhatTheOtherStored) {
    a->setInt("Coins", 1000);
    a->setFloat("HighScore", 12.5f);
    a->setString("timeSpan", "638000000000000000");
    pastTheRecheck();
    EXPECT_EQ(b->getInt("Coins"), 1000);
    EXPECT_EQ(b->getFloat("HighScore"), 12.5f);
    EXPECT_EQ(b->getString("timeSpan"), "638000000000000000");
    b->deleteKey("timeSpan");
    b->setInt("WeaponLocked3", 1);
    pastTheRecheck();
    EXPECT_FALSE(a->hasKey("timeSpan"));
    EXPECT_EQ(a->entries().size(), 3u);
    a->deleteAll();
    pastTheRecheck();
    EXPECT_FALSE(b->hasKey("Coins"));
    EXPECT_TRUE(b->entries().empty());
}

// The first copy's cache says 1000 when the second adds; neither add is lost, and a plain
// write of an unchanged-looking value still lands over the other's.
TEST_F(TwoConnections, InterleavedChangesLoseNothing) {
    a->setInt("Coins", 1000);
    EXPECT_EQ(b->getInt("Coins"), 1000);
    for (int i = 0; i < 50; ++i) {
        a->addInt("Coins", 100, 0, kBalance);
        b->addInt("Coins", 10, 0, kBalance);
        a->raiseInt("best", 2 * i);
        b->raiseInt("best", 2 * i + 1);
    }
    EXPECT_EQ(a->addInt("Coins", 0, 0, kBalance), 1000 + 50 * 110);
    EXPECT_EQ(b->addInt("Coins", 0, 0, kBalance), 1000 + 50 * 110);
    EXPECT_EQ(a->raiseInt("best", 0), 99);
    int winners = 0;
    for (int i = 0; i < 10; ++i) winners += a->setIntIfUnset("SkinLocked" + std::to_string(i), 1) +
                                           b->setIntIfUnset("SkinLocked" + std::to_string(i), 1);
    EXPECT_EQ(winners, 10) << "each item unlocked by exactly one of the two";
    // a still holds 0 in its copy when b stores 1: a's write of 0 is not skipped as unchanged.
    a->setInt("Volume", 0);
    b->setInt("Volume", 1);
    a->setInt("Volume", 0);
    EXPECT_EQ(Prefs::open(path, "check")->getInt("Volume"), 0);
}

// ---- another program holding the lock ----

TEST_F(TwoConnections, AWriteUnderAnotherProgramsLockIsKeptAndStoredWhenItIsFree) {
    a->setInt("Coins", 1000);
    LogRecorder rec;
    {
        storetest::LockHolder lock(path, "INSERT OR REPLACE INTO prefs VALUES('Coins', 0, 5000)");
        ASSERT_TRUE(lock.holding());
        for (int i = 0; i < 30; ++i) a->addInt("Coins", 100, 0, kBalance);
        a->setInt("WeaponLocked3", 1);
        a->setFloat("HighScore", 12.5f);
        EXPECT_EQ(a->getInt("Coins"), 4000) << "this program reads its own kept changes";
        EXPECT_FALSE(a->healthy());
        a->poll();
        ASSERT_EQ(rec.lines.size(), 1u) << "said once, however many writes\n" << rec.all();
        EXPECT_EQ(rec.lines[0].level, eng::LogLevel::Warn);
        EXPECT_NE(rec.lines[0].message.find(path), std::string::npos) << rec.all();
        ASSERT_TRUE(lock.release());
    }
    // The kept adds go on top of what the other program committed meanwhile.
    for (int i = 0; i < 100 && !a->healthy(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        a->poll();
    }
    EXPECT_TRUE(a->healthy()) << "a frame's retry stores the kept changes once the lock is gone";
    EXPECT_EQ(a->getInt("Coins"), 8000);
    auto check = Prefs::open(path, "check");
    EXPECT_EQ(check->getInt("Coins"), 8000);
    EXPECT_EQ(check->getInt("WeaponLocked3"), 1);
    EXPECT_EQ(check->getFloat("HighScore"), 12.5f);
    EXPECT_EQ(rec.lines.size(), 2u) << "one line says the changes are stored again\n" << rec.all();
}

// An unlock or a purchase is acted on at once (a reward given, an item shown as owned): under
// another program's lock it is refused and changes nothing, never kept and answered "yes" for a
// change the other program may make first.
TEST_F(TwoConnections, ADecidedChangeUnderAnotherProgramsLockChangesNothing) {
    a->setInt("Coins", 1000);
    auto unlock = [](Prefs& p, const std::string& key) {
        return p.decide([key](eng::PrefsTransaction& t) {
            if (t.getInt(key, 0) == 1) return false;
            t.setInt(key, 1);
            return true;
        });
    };
    {
        // The other program unlocks the item inside its transaction.
        storetest::LockHolder lock(path, "INSERT OR REPLACE INTO prefs VALUES('WeaponLocked4', 0, 1)");
        ASSERT_TRUE(lock.holding());
        a->addInt("Coins", 100, 0, kBalance);
        EXPECT_FALSE(unlock(*a, "WeaponLocked4")) << "not known to be this call's unlock";
        EXPECT_FALSE(a->setIntIfUnset("FirstRun", 1));
        EXPECT_EQ(a->getInt("WeaponLocked4"), 0) << "the refused change left no trace in this copy";
        EXPECT_EQ(a->getInt("Coins"), 1100) << "a plain add is kept for later as before";
        ASSERT_TRUE(lock.release());
    }
    EXPECT_FALSE(unlock(*a, "WeaponLocked4")) << "the other program unlocked it: it is never unlocked twice";
    EXPECT_TRUE(a->setIntIfUnset("FirstRun", 1));
    auto check = Prefs::open(path, "check");
    EXPECT_EQ(check->getInt("Coins"), 1100);
    EXPECT_EQ(check->getInt("WeaponLocked4"), 1);
    EXPECT_EQ(check->getInt("FirstRun"), 1);
}

TEST_F(TwoConnections, ChangesKeptUnderALockAreStoredAtClose) {
    storetest::LockHolder lock(path);
    ASSERT_TRUE(lock.holding());
    a->addInt("Coins", 100, 0, kBalance);
    a->setInt("SkinLocked7", 1);
    ASSERT_TRUE(lock.release());
    LogRecorder rec;
    a.reset();   // the game quits before any later frame
    for (const auto& line : rec.lines) EXPECT_EQ(line.level, eng::LogLevel::Info) << rec.all();
    auto check = Prefs::open(path, "check");
    EXPECT_EQ(check->getInt("Coins"), 100);
    EXPECT_EQ(check->getInt("SkinLocked7"), 1);
}

TEST_F(TwoConnections, ALockHeldPastClosingIsSaidInOneLine) {
    storetest::LockHolder lock(path);
    ASSERT_TRUE(lock.holding());
    a->addInt("Coins", 100, 0, kBalance);
    LogRecorder rec;
    a.reset();   // waits a bounded time, then gives up
    ASSERT_EQ(rec.lines.size(), 1u) << rec.all();
    EXPECT_EQ(rec.lines[0].level, eng::LogLevel::Error);
    EXPECT_NE(rec.lines[0].message.find(path), std::string::npos) << rec.all();
    EXPECT_NE(rec.lines[0].message.find("lost"), std::string::npos) << rec.all();
}

} // namespace
