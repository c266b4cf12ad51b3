// The checked-in recording of a short AI duel still ends in its recorded state: any change to
// the physics, the fighters, the weapons, the AI or the round flow that moves a single body
// shows here. Re-record it only on purpose (tests/scenarios/golden/README.md), saying why in
// the commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ReplayRunner.h"
#include "app/Replay.h"

namespace {

const std::filesystem::path kGolden = std::filesystem::path(__FILE__).parent_path() / "golden" / "demo-duel.rpl";

TEST(GoldenReplay, TheShortDemoDuelEndsInItsRecordedHash) {
    app::Replay golden;
    std::string error;
    ASSERT_TRUE(app::Replay::load(kGolden.string(), golden, error)) << error;
    EXPECT_EQ(golden.setup.fightMode, 3) << "a demo: the AI on both sides";
    EXPECT_EQ(golden.setup.mode, 0) << "a recording of version 3 (before the modes) reads as a duel";

    replaytest::Result r = replaytest::runDuel("--headless --replay '" + kGolden.string() + "'");
    char want[40];
    std::snprintf(want, sizeof want, "state hash: %016llx", static_cast<unsigned long long>(golden.finalHash));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(want), std::string::npos) << r.output;
}

} // namespace
