// Device services: the memory figures the start-up guard and the ads rely on, the
// low-memory notification, the focus, quitting, web pages, haptics and the settable clock.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace {

using eng::Device;
namespace fs = std::filesystem;

// Checks the Device that belongs to a Runtime, with a new fixture for every test. The memory tests
// steer the reported total through a report file, whose path the fixture prepares, and through an
// override. The listener tests subscribe handlers, call the notify methods by hand and compare who
// was told and in what order. The clock tests either fix the time or start it at a value and move
// it on with runtime.frame().
class DeviceServices : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run side by side from
        // sharing a file. Nothing is created here, so until writeReport() runs this is the path of
        // a missing file.
        report = (fs::path(::testing::TempDir()) / ("duel-meminfo-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
    }
    void TearDown() override { fs::remove(report); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // device reads it. Earlier content is replaced.
    void writeReport(const std::string& text) { std::ofstream(report) << text; }

    eng::Runtime runtime;
    // Bound from runtime, so it must stay declared after it: members are initialised in order of
    // declaration.
    Device& device = runtime.device();
    std::string report;
};

TEST_F(DeviceServices, TotalMemoryComesFromTheOverrideThenTheReportThenTheSystem) {
    struct Case {
        const char* name;
        const char* report;   // null: no file
        int expectedMB;       // -1: whatever the system says (positive)
    };
    // The expected figures are the kB divided by 1024: 3981312 / 1024 = 3888 and 1266688 / 1024 =
    // 1237. The label is matched in any case, with blanks before the colon, and on any line.
    const Case cases[] = {
        {"report in kB", "MemTotal:        3981312 kB\nMemFree:  200000 kB\n", 3888},
        {"just above the start-up guard", "MemTotal: 1266688 kB\n", 1237},
        {"capitals and blanks", "MEMTOTAL :    2097152   kB\n", 2048},
        {"total line not first", "MemFree: 1 kB\nCached: 2 kB\nMemTotal: 1048576 kB\n", 1024},
        {"no total line", "MemFree: 1 kB\n", -1},
        {"garbage", "\x01\x02 not a report", -1},
        {"missing file", nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's report. Otherwise the missing-file case would read the
        // garbage one.
        fs::remove(report);
        if (c.report) writeReport(c.report);
        // The path stays the same while the content changes, so a figure kept from the case before
        // would fail.
        device.memInfoPath = report;
        if (c.expectedMB >= 0) EXPECT_EQ(device.totalMemoryMB(), c.expectedMB);
        else EXPECT_GT(device.totalMemoryMB(), 0) << "callers always get a number";
    }
    device.setTotalMemoryOverrideMB(1236);
    EXPECT_EQ(device.totalMemoryMB(), 1236);
    device.setTotalMemoryOverrideMB(0);
    EXPECT_EQ(device.totalMemoryMB(), 0) << "a zero override is a value, not 'unset'";
}

TEST_F(DeviceServices, TheRealReportAgreesWithTheSystem) {
    if (!fs::exists("/proc/meminfo")) GTEST_SKIP() << "no memory report on this system";
    // Read first, while memInfoPath still has its default value.
    int fromReport = device.totalMemoryMB();
    device.memInfoPath = report;   // missing: falls back to the system's own figure
    int fromSystem = device.totalMemoryMB();
    // The two sources may round to whole megabytes differently, hence the margin of 2.
    EXPECT_NEAR(fromReport, fromSystem, 2);
}

TEST_F(DeviceServices, LowMemoryReachesEverySubscriberStillSubscribed) {
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference and reads it only when
    // notified. By then the second subscription has filled it in.
    int b = 0;
    int a = device.subscribeLowMemory([&] {
        calls.push_back("a");
        device.unsubscribeLowMemory(b);   // a handler that removes another one
    });
    b = device.subscribeLowMemory([&] { calls.push_back("b"); });
    int c = device.subscribeLowMemory([&] {
        calls.push_back("c");
        device.unsubscribeLowMemory(c);   // ... or itself
        device.subscribeLowMemory([&] { calls.push_back("late"); });
    });
    device.notifyLowMemory();
    // "b" is removed before its turn and is skipped. "late" joins during the notice and has to
    // wait for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    device.notifyLowMemory();
    // Here "a" removes the already removed "b" again, which has no effect, and "c" is gone because
    // it removed itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    device.unsubscribeLowMemory(a);
    device.unsubscribeLowMemory(12345);   // unknown ids are ignored
    calls.clear();
    device.notifyLowMemory();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(DeviceServices, QuitUrlsHapticsAndNetwork) {
    EXPECT_FALSE(runtime.quitRequested());
    device.quit();
    EXPECT_TRUE(runtime.quitRequested());

    device.openUrl("https://example.com/privacy");
    EXPECT_EQ(device.lastOpenedUrl(), "https://example.com/privacy");

    EXPECT_EQ(device.hapticCount(), 0);
    device.haptic(eng::HapticPreset::HeavyImpact);
    device.haptic(eng::HapticPreset::Success);
    EXPECT_EQ(device.hapticCount(), 2);
    EXPECT_EQ(device.lastHaptic(), eng::HapticPreset::Success);

    EXPECT_FALSE(device.internetReachable()) << "offline until told otherwise";
    device.setInternetReachable(true);
    EXPECT_TRUE(device.internetReachable());
}

TEST_F(DeviceServices, TheClockCanBeSetAndReleased) {
    const int64_t real = device.nowSeconds();
    EXPECT_GT(real, 1700000000) << "seconds since 1970";
    device.setNowOverride(86400 * 3);
    EXPECT_EQ(device.nowSeconds(), 86400 * 3);
    device.clearNowOverride();
    // At least, not equal: the real clock may have moved on during the test.
    EXPECT_GE(device.nowSeconds(), real);
}

TEST_F(DeviceServices, AStartedClockRunsOnWithTheRunsOwnTimeNotTheMachines) {
    device.startClockAt(1'000'000);
    EXPECT_EQ(device.nowSeconds(), 1'000'000);
    // 149 frames of 0.02 s make 2.98 s. Stopping short of 3 s keeps float rounding away from the
    // whole second.
    for (int i = 0; i < 149; ++i) runtime.frame(0.02f);
    EXPECT_EQ(device.nowSeconds(), 1'000'002) << "2.98 s of frames: two whole seconds on";
    runtime.clock().setTimeScale(0);
    for (int i = 0; i < 100; ++i) runtime.frame(0.02f);
    // 249 frames in all make 4.98 s, so four whole seconds have passed although the time scale was
    // 0 for the last 100.
    EXPECT_EQ(device.nowSeconds(), 1'000'004) << "the clock goes on while the game stands still";
    device.setNowOverride(5);
    EXPECT_EQ(device.nowSeconds(), 5) << "a fixed override wins";
    device.clearNowOverride();
    // The override only covered the started clock. Clearing it brings back the same reading and
    // not the machine's time.
    EXPECT_EQ(device.nowSeconds(), 1'000'004);
}

TEST_F(DeviceServices, FocusChangesReachTheListenersAndOnlyTheOutsideOnesAreRecorded) {
    std::vector<int> heard, recorded;
    const int a = device.subscribeFocus([&](bool f) { heard.push_back(f ? 1 : 0); });
    device.focusRecorder = [&](bool f) { recorded.push_back(f ? 1 : 0); };
    EXPECT_TRUE(device.hasFocus()) << "a game starts in front";
    device.notifyFocus(true);   // no change: nobody is told
    device.notifyFocus(false);
    device.notifyFocus(false);
    device.notifyFocus(true, Device::FocusSource::InGame);
    // The first notice matched the starting state and the second false repeated the one before it,
    // so only two changes were heard.
    EXPECT_EQ(heard, (std::vector<int>{0, 1}));
    EXPECT_EQ(recorded, (std::vector<int>{0})) << "the ad screen's own change is made again by a replay";
    int second = 0;
    device.subscribeFocus([&](bool) {
        ++second;
        device.unsubscribeFocus(a);
    });
    device.notifyFocus(false);
    device.notifyFocus(true);
    // The first listener was subscribed earlier and hears the false before the second one removes
    // it. It misses the true that follows.
    EXPECT_EQ(heard.size(), 3u) << "unsubscribed by the second listener after the first notice";
    EXPECT_EQ(second, 2);
}

} // namespace
