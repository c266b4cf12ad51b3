// The memory report parser, the available-memory figure and the start-up guard.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/device/Device.h"
#include "game/analytics/DeviceNotSupported.h"
#include "game/analytics/RamInfo.h"
#include "game/analytics/meminfo.h"
#include "game/match/LoadMain.h"
#include "support/GameFixture.h"

using namespace eng;
using game::meminfo;
using game::RamInfo;

namespace {

// The file name carries the running test's name, so reports of different tests do not overwrite
// each other; a second call within one test reuses the path and replaces the first report. The
// temporary stream is destroyed at the end of its statement, which closes the file before the path
// is handed out.
std::string writeReport(const std::string& text) {
    std::string path = testing::TempDir() + "meminfo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream(path) << text;
    return path;
}

class MemoryGuard : public testsupport::GameTest {};

} // namespace

TEST_F(MemoryGuard, ReportLinesAreMatchedAfterLowerCasingAndRemovingBlanks) {
    struct Case {
        const char* report;
        int memfree, cached, available;
    };
    // The last two rows fix what bad numbers give: text that is no number counts as 0, and a value
    // too large for an int is held at 2147483647, the largest int.
    const Case cases[] = {
        {"MemTotal: 4000000 kB\nMemFree: 200000 kB\nCached: 300000 kB\n", 200000, 300000, 500000},
        {"MEMFREE  :    123 kB\n  cached:\t77 kB\n", 123, 77, 200},
        {"MemAvailable: 999999 kB\nMemFree: 10 kB\n", 10, 0, 10},   // the report's own available line is ignored
        {"SwapCached: 5 kB\nCached: 6 kB\n", 0, 6, 6},                // "cached:" must start the line
        {"garbage\nMemFree: abc\n\n", 0, 0, 0},
        {"MemFree: 99999999999999999999 kB\n", 2147483647, 0, 2147483647},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.report);
        game::meminf m = meminfo::parse(in);
        EXPECT_EQ(m.memfree, c.memfree) << c.report;
        EXPECT_EQ(m.cached, c.cached) << c.report;
        EXPECT_EQ(m.memavailable, c.available) << c.report;
    }
}

TEST_F(MemoryGuard, AvailableMemoryFromTheReportOrTheTotalAsFallback) {
    Device& d = rt.device();
    d.memInfoPath = writeReport("MemFree: 200000 kB\nCached: 300000 kB\n");
    // 500000 / 1024 is 488.28, so a result that kept its fraction would fail here.
    EXPECT_FLOAT_EQ(RamInfo::GetAvailableRam(d), 488.0f) << "(200000 + 300000) / 1024, truncated";
    EXPECT_FLOAT_EQ(RamInfo::AvailableRam, 488.0f);

    // No test writes this file, so reading it fails and the figure comes from the total instead,
    // which is already in megabytes and is not divided by 1024.
    d.memInfoPath = testing::TempDir() + "no-such-meminfo";
    d.setTotalMemoryOverrideMB(3000);
    EXPECT_FALSE(meminfo::getMemInfo(d.memInfoPath));
    EXPECT_FLOAT_EQ(RamInfo::GetAvailableRam(d), 3000.0f);
}

TEST_F(MemoryGuard, StartupGuardLetsDevicesAbove1236MegabytesThrough) {
    // The two sides of the limit: 1236 is still refused, 1237 is the first total let through.
    for (int mb : {1236, 1237}) {
        game::resetStatics();
        Runtime fresh;
        fresh.device().setTotalMemoryOverrideMB(mb);
        auto& load = fresh.scene().createObject("Loader")->addComponent<game::LoadMain>();
        // The loader starts disabled, so finding it enabled afterwards can only be the guard's
        // doing. No frame is run either: the guard has to decide during commit().
        load.setEnabled(false);
        SceneObject* screen = fresh.scene().createObject("Not supported");
        screen->addComponent<game::DeviceNotSupported>().loadPanel = &load;
        fresh.scene().commit();
        EXPECT_EQ(load.enabled(), mb == 1237) << mb;
        EXPECT_EQ(screen->activeSelf(), mb == 1236) << mb;
    }
}
