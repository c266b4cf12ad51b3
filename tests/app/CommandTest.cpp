// The game program as a command, run as a child process: SIGTERM and SIGINT end a run in every
// mode after the frame in progress, with the store closed, the report and the recording whole
// and exit code 128 + the signal; output paths are checked before the run, a write that fails
// is one line and a non-zero exit and never truncates the file that was there; a script that
// cannot be played is refused before the run, one whose named object is missing ends it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Replay.h"
#include "engine/storage/StoreTestSupport.h"
#include "reliability/RunGame.h"

namespace fs = std::filesystem;
using reliability::GameRun;
using reliability::runGame;

namespace {

// googletest builds a new fixture object for each test, so names such as "prefs" or "run.rpl"
// never meet a file of another test. Runs within one test do share the folder.
class Command : public ::testing::Test {
protected:
    // A fatal failure in SetUp() makes googletest skip the test body, so a missing program gives
    // one clear message per test and no child process is tried.
    void SetUp() override { ASSERT_FALSE(reliability::gameBinary().empty()) << "the tests get the game program in DUEL_BIN"; }

    storetest::TempFolder folder;
    // Members are initialised in the order they are declared, so this must stay below folder.
    const fs::path& dir = folder.path();

    std::string file(const std::string& name) const { return folder.file(name); }
    static std::string read(const std::string& path) { return storetest::readFile(path); }
    // Splits at '\n' and drops it; a last line without a newline still counts as a line.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Plays a recording back headless; true when it ends where it was recorded.
    static bool replaysToItsEnd(const std::string& path, std::string& why) {
        // The recording carries its own settings and seed, so nothing else is passed; `why` is
        // filled on success too, ready for the caller's message.
        GameRun r = runGame({"--headless", "--replay", path});
        why = r.describe();
        return r.exitCode == 0 && r.err.find("the replay ends in the recorded state") != std::string::npos;
    }
};

// What the system says of a process: its state letter (0 once it is gone) and the signals it
// has handlers for.
struct ProcStatus {
    char state = 0;
    unsigned long long caught = 0;
};

// Reads Linux's /proc. When the process is gone the file does not open, the loop does not run and
// state stays 0.
ProcStatus procStatus(pid_t pid) {
    ProcStatus s;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The line reads "State:\tS (sleeping)": six characters, a tab, then the letter at index
        // 7. The length check guards that index.
        if (line.rfind("State:", 0) == 0 && line.size() > 7) s.state = line[7];
        // The mask is hexadecimal after a tab, which stoull skips as white space.
        if (line.rfind("SigCgt:", 0) == 0) s.caught = std::stoull(line.substr(7), nullptr, 16);
    }
    return s;
}

// Sends `signal` once the run has set its handlers up and played for `after`.
std::function<void(pid_t)> signalWhenRunning(int signal, std::chrono::milliseconds after) {
    // Both values are captured by copy because the returned function runs later, when this call's
    // parameters no longer exist.
    return [signal, after](pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            const ProcStatus s = procStatus(pid);
            // 'Z' is a child that has ended but has not been waited for. Giving up sends no
            // signal, and the caller's check of the exit code then reports the run.
            if (s.state == 0 || s.state == 'Z' || std::chrono::steady_clock::now() > deadline) return;
            // Signal n is bit n - 1 of the mask: SIGINT (2) is 0x2, SIGTERM (15) is 0x4000. A
            // signal sent before its bit is set would meet the default action and kill the
            // program.
            if ((s.caught >> (signal - 1)) & 1) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(after);
        kill(pid, signal);
    };
}

// One mode of the program with the signal that ends it. args holds just what makes the mode; the
// test appends the output paths, and the seed and settings folder where they apply.
struct StopCase {
    const char* name;
    std::vector<std::string> args;
    int signal;
    bool records;   // the run records (a replay does not)
};

// googletest prints a parameter with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the one from Command.
class StopSignal : public Command, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSignal, EndsTheRunCleanlyWithTheSignalsExitCode) {
    const StopCase& c = GetParam();
    std::vector<std::string> args = c.args;
    if (std::find(args.begin(), args.end(), "--replay") != args.end()) {
        // A long recording to stop in the middle of.
        GameRun rec = runGame({"--headless", "--demo", "--seed", "8", "--frames", "30000", "--prefs", file("rec-prefs"),
                               "--record", file("long.rpl")});
        ASSERT_EQ(rec.exitCode, 0) << rec.describe();
        // The table is built before a test has its folder, so it holds the word LONG where the
        // path of the recording belongs.
        for (std::string& a : args)
            if (a == "LONG") a = file("long.rpl");
    } else {
        // A replay refuses --seed and --prefs, so they go to the live runs alone.
        args.insert(args.end(), {"--prefs", file("prefs"), "--seed", "12"});
    }
    args.insert(args.end(), {"--report", file("rounds.jsonl")});
    if (c.records) args.insert(args.end(), {"--record", file("run.rpl")});

    // The 400 ms count from the moment the handler is seen, not from the start of the process, so
    // a slow start does not use them up.
    GameRun r = runGame(args, {}, 120, signalWhenRunning(c.signal, std::chrono::milliseconds(400)));
    // Fatal, because a process killed by a signal has no exit code of its own to compare.
    ASSERT_EQ(r.signal, 0) << "ended by the signal's default action, not by the run\n" << r.describe();
    // SIGTERM gives 128 + 15 = 143, SIGINT 128 + 2 = 130.
    EXPECT_EQ(r.exitCode, 128 + c.signal) << r.describe();
    EXPECT_NE(r.err.find(c.signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("state hash: "), std::string::npos) << "the run ended as at its last frame";
    EXPECT_TRUE(r.problems().empty()) << r.err;

    // The report holds whole lines only.
    ASSERT_TRUE(fs::exists(file("rounds.jsonl")));
    // A line cut off in the middle of a write would lack its closing brace.
    for (const std::string& line : lines(read(file("rounds.jsonl"))))
        EXPECT_TRUE(line.front() == '{' && line.back() == '}') << line;
    if (c.records) {
        std::string why;
        EXPECT_TRUE(replaysToItsEnd(file("run.rpl"), why)) << "the recording is whole: " << why;
        // SQLite removes its write-ahead file when the last connection closes, so one left behind
        // means the program ended with the database open.
        EXPECT_FALSE(fs::exists(file("prefs/settings.db-wal"))) << "the store was closed";
    } else {
        EXPECT_NE(r.err.find("the replay was stopped at frame"), std::string::npos) << r.err;
    }
    // Looks at the top of the folder, where the report and the recording are written, for
    // temporary files not yet renamed or removed.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " was left behind";
}

// A row must not name --report, --record, --prefs or --seed: the test adds them, and an option
// given twice is refused. records must be false with --replay, since the two options exclude each
// other.
const StopCase kStops[] = {
    {"HeadlessMenuOnSigterm", {"--headless"}, SIGTERM, true},
    {"HeadlessDemoOnSigterm", {"--headless", "--demo"}, SIGTERM, true},
    {"HeadlessDemoOnSigint", {"--headless", "--demo"}, SIGINT, true},
    {"HeadlessFightOnSigint", {"--headless", "--fight", "two-player"}, SIGINT, true},
    {"WindowMenuOnSigint", {}, SIGINT, true},
    {"WindowDemoOnSigterm", {"--demo"}, SIGTERM, true},
    {"ReplayOnSigterm", {"--headless", "--replay", "LONG"}, SIGTERM, false},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Modes, StopSignal, ::testing::ValuesIn(kStops),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Command, OutputPathsThatCannotBeWrittenAreRefusedBeforeTheRun) {
    fs::create_directories(dir / "folder");
    const std::string missing = file("no-such-folder/out");
    // Two paths lie in a folder that does not exist; the middle one is itself a folder. The name
    // hides the fixture's lines() inside this test.
    const std::vector<std::vector<std::string>> lines = {
        {"--demo", "--rounds", "1", "--report", missing},
        {"--demo", "--rounds", "1", "--record", file("folder")},
        {"--frames", "5", "--screenshot", missing + ".png"},
    };
    for (const auto& l : lines) {
        std::vector<std::string> args = {"--headless", "--prefs", file("prefs")};
        args.insert(args.end(), l.begin(), l.end());
        GameRun r = runGame(args);
        // Code 2 means refused before the first frame; a run that started and then failed gives 1,
        // as the tests below expect.
        EXPECT_EQ(r.exitCode, 2) << r.describe();
        EXPECT_EQ(r.problems().size(), 1u) << r.err;
        EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("state hash"), std::string::npos) << "nothing ran";
    }
}

// /dev/full opens like an ordinary file and fails on writing with ENOSPC, so the path passes the
// check before the run and the error comes later. Hence exit code 1 and not 2.
TEST_F(Command, AFullDiskIsOneLineAndANonZeroExit) {
    for (const char* option : {"--report", "--record"}) {
        GameRun r = runGame({"--headless", "--demo", "--map", "0", "--seed", "5", "--rounds", "1", "--prefs",
                             file("prefs"), option, "/dev/full"});
        EXPECT_EQ(r.exitCode, 1) << option << "\n" << r.describe();
        ASSERT_EQ(r.problems().size(), 1u) << option << "\n" << r.err;
        EXPECT_NE(r.problems()[0].find("/dev/full: No space left on device"), std::string::npos) << r.err;
    }
}

TEST_F(Command, AFailedWriteLeavesTheOldFileWhole) {
    for (const char* name : {"run.rpl", "shot.png"}) std::ofstream(file(name)) << "the last run's file";
    // Three fingers moving at every frame: a recording of 3,000 frames of input (about 100 KiB;
    // frames without input would take no room at all).
    {
        // The inner block closes the stream at its end, which flushes the script to disk before
        // the game reads it.
        std::ofstream script(file("busy.txt"));
        for (int finger = 1; finger <= 3; ++finger) script << "1 down " << finger << " " << 100 * finger << " 300\n";
        // The remainders shift the fingers from frame to frame: at frame 53, finger 1 goes to x =
        // 100 + 3 and y = 300 + 4, written as "53 move 1 103 304".
        for (int frame = 2; frame < 2999; ++frame)
            for (int finger = 1; finger <= 3; ++finger)
                script << frame << " move " << finger << " " << 100 * finger + frame % 50 << " " << 300 + frame % 7
                       << "\n";
    }
    // Files of at most 48 KiB: room for the settings store, not for that recording or a wide
    // screenshot (about 90 KiB).
    auto smallFiles = [] {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG, "File too large"; its
        // default action would kill the process. An ignored signal stays ignored across exec.
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are the same 49,152 bytes. The limit holds for each file by itself,
        // not for their sum.
        rlimit limit{48 * 1024, 48 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    GameRun r = runGame({"--headless", "--demo", "--seed", "3", "--frames", "3000", "--size", "2400x1080", "--prefs",
                         file("prefs"),
                         "--record", file("run.rpl"), "--screenshot", file("shot.png"), "--script", file("busy.txt")},
                        smallFiles);
    EXPECT_EQ(r.exitCode, 1) << r.describe();
    // Two lines show that the failure of one output does not keep the other from being tried and
    // reported.
    EXPECT_EQ(r.problems().size(), 2u) << "one line for each file\n" << r.err;
    EXPECT_NE(r.err.find("cannot write the recording " + file("run.rpl") + ": File too large"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("cannot write the screenshot " + file("shot.png")), std::string::npos) << r.err;
    for (const char* name : {"run.rpl", "shot.png"}) {
        const std::string now = read(file(name));
        // Compares the whole content, so a truncated, partly written or replaced file fails alike;
        // the size is printed because the content may be binary.
        EXPECT_TRUE(now == "the last run's file") << name << " now holds " << now.size() << " other bytes";
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " was left behind";
}

TEST_F(Command, AReportPipeWhoseReaderLeavesIsAWriteErrorNotAKill) {
    const std::string fifo = file("rounds.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer, and the game has not started yet.
    // O_CLOEXEC keeps the descriptor out of the child: if the game held a reading end itself, its
    // writes would not fail once this reader closes.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);   // not the game's
    ASSERT_GE(reader, 0);
    std::string first;
    // The reader takes the first round's line and goes away.
    auto readOneLineAndLeave = [&first, reader](pid_t) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Stops after the first newline or at the deadline, so a game that writes nothing cannot
        // hang the test.
        while ((first.empty() || first.back() != '\n') && std::chrono::steady_clock::now() < deadline) {
            char c = 0;
            // One byte at a time, to take nothing beyond the first line. Before the writer opens,
            // read gives 0; with the pipe open but empty it gives -1. Both mean wait and try
            // again.
            if (::read(reader, &c, 1) == 1) first.push_back(c);
            else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(reader);
    };
    // Three rounds, so that there are reports still to write after the reader has left.
    GameRun r = runGame({"--headless", "--demo", "--map", "0", "--seed", "5", "--rounds", "3", "--prefs", file("prefs"),
                         "--report", fifo, "--record", file("run.rpl")},
                        {}, 120, readOneLineAndLeave);
    ASSERT_EQ(r.signal, 0) << "not killed by SIGPIPE\n" << r.describe();
    EXPECT_EQ(r.exitCode, 1) << r.describe();
    ASSERT_EQ(r.problems().size(), 1u) << r.err;
    EXPECT_NE(r.problems()[0].find("cannot write the round report " + fifo + ": Broken pipe"), std::string::npos)
        << r.err;
    // rfind with position 0 tests for a prefix: the reader did get the first round before it
    // closed.
    EXPECT_EQ(first.rfind("{\"round\":1,", 0), 0u) << first;
    std::string why;
    // A lost report costs the exit code but does not stop the rounds or spoil the other output.
    EXPECT_TRUE(replaysToItsEnd(file("run.rpl"), why)) << "the run went on and its recording is whole: " << why;
}

TEST_F(Command, AScreenshotThroughALinkReplacesTheTargetAndKeepsTheLink) {
    fs::create_directories(dir / "shots");
    std::ofstream(file("shots/menu.png")) << "old";
    // The target is relative, and the system resolves it from the folder of the link, not from the
    // working directory.
    fs::create_symlink("shots/menu.png", dir / "latest.png");
    GameRun r = runGame({"--headless", "--frames", "5", "--prefs", file("prefs"), "--screenshot", file("latest.png")});
    ASSERT_EQ(r.exitCode, 0) << r.describe();
    EXPECT_TRUE(fs::is_symlink(dir / "latest.png"));
    // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(read(file("shots/menu.png")).substr(1, 3), "PNG");
}

TEST_F(Command, AScriptThatCannotBePlayedIsRefusedBeforeTheRun) {
    struct Case {
        const char* script;
        std::vector<std::string> args;
        const char* says;
    };
    // Each expected text starts with the script's name and the number of the bad line, counted
    // from 1. In the second case frame 500 is too late because --frames ends the run at 300.
    const Case cases[] = {
        {"10 tap 5 5\n11 press W\n", {}, "s.txt:2: unknown event 'press'"},
        {"10 tap 5 5\n500 quit\n", {"--frames", "300"}, "s.txt:2: frame 500 is past the run's last frame"},
        {"10 screenshot /no-such-folder/a.png\n", {}, "s.txt:1: the screenshot /no-such-folder/a.png cannot be written"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the run; each case overwrites the last one.
        std::ofstream(file("s.txt")) << c.script;
        std::vector<std::string> args = {"--headless", "--prefs", file("prefs"), "--script", file("s.txt")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameRun r = runGame(args);
        EXPECT_EQ(r.exitCode, 2) << r.describe();
        ASSERT_EQ(r.problems().size(), 1u) << r.err;
        EXPECT_NE(r.problems()[0].find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("state hash"), std::string::npos) << "nothing ran";
    }
}

TEST_F(Command, ANamedTapOnAnObjectThatIsNotThereEndsTheRun) {
    // The splash shows for two seconds: the menu's button is not there yet at frame 20.
    std::ofstream(file("s.txt")) << "20 tap \"One Player\"\n";
    GameRun r = runGame({"--headless", "--frames", "300", "--prefs", file("prefs"), "--script", file("s.txt"),
                         "--record", file("run.rpl")});
    // Code 1, not 2: the script is well formed, and whether the object exists is known only when
    // the frame is played.
    EXPECT_EQ(r.exitCode, 1) << r.describe();
    ASSERT_EQ(r.problems().size(), 1u) << r.err;
    EXPECT_NE(r.problems()[0].find(file("s.txt") +
                                   ":1: no active object is named or tagged \"One Player\" at frame 20 (scene "
                                   "\"Startup\")"),
              std::string::npos)
        << r.err;
    app::Replay rec;
    std::string error;
    ASSERT_TRUE(app::Replay::load(file("run.rpl"), rec, error)) << "what ran is still recorded: " << error;
    // Twenty of the 300 frames asked for: the recording ends with the frame of the failed tap.
    EXPECT_EQ(rec.frameCount(), 20u);
}

} // namespace

// The catalogue as the program prints it: every row once with its number, and nothing run.
TEST_F(Command, ListWeaponsPrintsTheCatalogueAndRunsNothing) {
    // The settings folder is the test's own empty folder, so an opened store would leave something
    // to find there.
    GameRun r = runGame({"--list-weapons", "--prefs", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.describe();
    std::vector<std::string> rows;
    // Numbers are right-aligned in two columns, so the second character of a catalogue row is a
    // digit both in " 1" and in "31". Other lines are left out by that test.
    for (const std::string& line : lines(r.out))
        if (line.size() > 2 && line[1] >= '0' && line[1] <= '9') rows.push_back(line);
    ASSERT_EQ(rows.size(), 31u) << r.out;
    // Nine characters: two for the number, two spaces and the five of "sword". The last row takes
    // 2 + 2 + 12 = 16.
    EXPECT_EQ(rows.front().substr(0, 9), " 1  sword");
    EXPECT_EQ(rows.back().substr(0, 16), "31  electric-axe");
    EXPECT_NE(r.out.find("whip"), std::string::npos) << "the components no row uses are listed too";
    EXPECT_TRUE(fs::is_empty(dir)) << "no settings store was opened";
}
