// A power cut while the game stores progress: the settings file and its write-ahead log end
// wherever the storage device stopped. Simulated by a store that holds a known history of
// progress writes (the first part folded into the file, the rest still in the log, as a
// killed game leaves it), then cut at many points: the log at every step of its length,
// the file itself at every step of its length. After each cut the store opens and either
// holds the progress of some moment of the history (never a mix of two) and says nothing,
// or reports the damage in one error line, keeps the damaged file aside as it was found and
// starts a fresh store that works. A cut log keeps exactly the writes whose frames are whole.

#include <cstdio>
#include <set>

#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/match/Store.h"
#include "tests/fuzz/PrefsCase.h"

namespace {

using storetest::LogRecorder;
using storetest::readFile;
using storetest::TempFolder;
using storetest::writeFile;
namespace fs = std::filesystem;
namespace keys = game::keys;

constexpr int kFolded = 40;    // writes folded into the file by a clean close
constexpr int kWrites = 100;   // all writes; the rest are in the log

// The progress of a player after n writes of a fixed history: first-run coins, then wins,
// unlocks and best scores in turn.
struct Progress {
    int coins = 0;
    float best = 0;
    std::set<int> weapons, skins;
    bool operator==(const Progress&) const = default;
};

// Applies write i of the history to the store (when given) and to the expected progress.
void historyWrite(int i, game::Store* store, Progress& p) {
    switch (i % 4) {
    case 0:
        p.coins = i == 0 ? 1000 : p.coins + 100;
        if (store) store->set(keys::Coins, p.coins);
        break;
    case 1:
        p.weapons.insert(i / 4 % 31);
        if (store) store->setNumbered(keys::WeaponLocked, i / 4 % 31, 1);
        break;
    case 2:
        p.skins.insert(i / 4 % 27);
        if (store) store->setNumbered(keys::SkinLocked, i / 4 % 27, 1);
        break;
    default:
        p.best = float(i) * 0.5f + 0.25f;
        if (store) store->set(keys::HighScore, p.best);
        break;
    }
}

Progress readProgress(eng::Prefs& prefs) {
    game::Store store(prefs);
    Progress p;
    p.coins = store.get(keys::Coins);
    p.best = store.get(keys::HighScore);
    for (int n = 0; n < 31; ++n)
        if (store.getNumbered(keys::WeaponLocked, n) == 1) p.weapons.insert(n);
    for (int n = 0; n < 27; ++n)
        if (store.getNumbered(keys::SkinLocked, n) == 1) p.skins.insert(n);
    return p;
}

class PowerCut : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TempFolder folder;
        const std::string path = folder.file("settings.db");
        // The game writes the first part and quits cleanly, then plays on and loses power:
        // the child leaves without closing the store, so the log stays as it was written.
        std::string problem = storetest::runInChild([&]() -> std::string {
            Progress ignored;
            {
                auto prefs = eng::Prefs::open(path, "settings");
                game::Store store(*prefs);
                for (int i = 0; i < kFolded; ++i) historyWrite(i, &store, ignored);
            }
            auto prefs = eng::Prefs::open(path, "settings").release();
            game::Store store(*prefs);
            for (int i = kFolded; i < kWrites; ++i) historyWrite(i, &store, ignored);
            std::string out;
            if (!prefs->healthy()) out = "the store did not take the history";
            return out;
        });
        ASSERT_EQ(problem, "");
        file_ = new std::string(readFile(path));
        log_ = new std::string(readFile(path + "-wal"));
        history_ = new std::vector<Progress>(1);
        for (int i = 0; i < kWrites; ++i) {
            Progress next = history_->back();
            historyWrite(i, nullptr, next);
            history_->push_back(next);
        }
    }
    static void TearDownTestSuite() {
        delete file_;
        delete log_;
        delete history_;
    }

    // The moment of the history the progress belongs to, or -1.
    static int momentOf(const Progress& p) {
        for (int n = kWrites; n >= 0; --n)
            if ((*history_)[size_t(n)] == p) return n;
        return -1;
    }

    // Cut points over `size` bytes: every `step` bytes, plus the first bytes one by one (the
    // headers) and both ends.
    static std::vector<size_t> cutPoints(size_t size, size_t headerBytes) {
        const size_t step = std::getenv("DUEL_SOAK") ? 61 : 509;
        std::set<size_t> cuts{0, size};
        for (size_t c = 1; c < headerBytes && c < size; c += 3) cuts.insert(c);
        for (size_t c = step; c < size; c += step) cuts.insert(c);
        return {cuts.begin(), cuts.end()};
    }

    // What opening a cut store gave: the moment of the history it holds (-1 for a fresh
    // store after damage). Fails the test on anything else.
    int openCut(const std::string& fileBytes, const std::string* logBytes, const std::string& what) {
        SCOPED_TRACE(what);
        TempFolder folder;
        const std::string path = folder.file("settings.db");
        writeFile(path, fileBytes);
        if (logBytes) writeFile(path + "-wal", *logBytes);
        TempFolder scratch;
        const bool readable = prefscase::sqliteCanUse(fileBytes, logBytes, scratch.path());
        LogRecorder rec;
        auto prefs = eng::Prefs::open(path, "settings");
        EXPECT_TRUE(prefs->healthy()) << rec.all();
        if (prefs->backupPath().empty()) {
            EXPECT_TRUE(rec.lines.empty()) << "a store that opens says nothing\n" << rec.all();
            const int moment = momentOf(readProgress(*prefs));
            EXPECT_GE(moment, 0) << "the progress is a mix of two moments";
            return moment;
        }
        EXPECT_FALSE(readable) << "SQLite reads this file whole and can write it, yet the store set it aside";
        EXPECT_EQ(rec.lines.size(), 1u) << rec.all();
        if (!rec.lines.empty()) {
            EXPECT_EQ(rec.lines[0].level, eng::LogLevel::Error);
            EXPECT_NE(rec.lines[0].message.find(prefs->backupPath()), std::string::npos) << rec.all();
        }
        EXPECT_EQ(readFile(prefs->backupPath()), fileBytes) << "the damaged file is kept as it was found";
        if (logBytes) {
            EXPECT_EQ(readFile(prefs->backupPath() + "-wal"), *logBytes);
        }
        EXPECT_EQ(readProgress(*prefs), Progress{}) << "a fresh store";
        prefs->setInt("Coins", 1000);
        prefs.reset();
        EXPECT_EQ(eng::Prefs::open(path, "settings")->getInt("Coins"), 1000) << "the fresh store keeps writes";
        return -1;
    }

    static std::string* file_;
    static std::string* log_;
    static std::vector<Progress>* history_;
};

std::string* PowerCut::file_ = nullptr;
std::string* PowerCut::log_ = nullptr;
std::vector<Progress>* PowerCut::history_ = nullptr;

TEST_F(PowerCut, TheFixtureHoldsPartOfTheHistoryInTheLog) {
    ASSERT_GT(log_->size(), 32u * 1024) << "the writes after the clean close must still be in the log";
    EXPECT_EQ(openCut(*file_, log_, "whole"), kWrites);
    EXPECT_EQ(openCut(*file_, nullptr, "log lost"), kFolded);
}

// Writes whose last log frame (the one that commits them) lies whole in the first `cut`
// bytes of the log. A log is a 32-byte header, then frames of a 24-byte header and one page;
// a frame that commits carries the file's size in pages in bytes 4 to 7 of its header.
int committedWithin(const std::string& log, size_t cut) {
    auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(log[at])) << 24 | uint32_t(uint8_t(log[at + 1])) << 16 |
               uint32_t(uint8_t(log[at + 2])) << 8 | uint32_t(uint8_t(log[at + 3]));
    };
    if (cut < 32) return 0;
    const size_t frame = 24 + be32(8);
    int commits = 0;
    for (size_t at = 32; at + frame <= cut; at += frame)
        if (be32(at + 4) != 0) ++commits;
    return commits;
}

// The log is cut anywhere: the store holds exactly the writes whose log frames are whole,
// on top of what the clean close folded into the file.
TEST_F(PowerCut, ACutLogRollsBackToTheLastWholeWrite) {
    ASSERT_EQ(committedWithin(*log_, log_->size()), kWrites - kFolded);
    const std::vector<size_t> cuts = cutPoints(log_->size(), 64);
    int previous = kFolded;
    for (size_t cut : cuts) {
        const std::string log = log_->substr(0, cut);
        const int moment = openCut(*file_, &log, "log cut at " + std::to_string(cut));
        ASSERT_EQ(moment, kFolded + committedWithin(*log_, cut)) << "log cut at " << cut;
        previous = moment;
    }
    EXPECT_EQ(previous, kWrites);
    std::printf("%zu cuts of a %zu-byte log, none lost a write that its whole frames held\n", cuts.size(),
                log_->size());
}

// The file itself is cut (with its log whole or lost): the progress of some moment, or the
// damage reported and kept, never a crash or a mix.
TEST_F(PowerCut, ACutFileGivesAnEarlierMomentOrAReportedFreshStore) {
    int damaged = 0, cuts = 0;
    for (bool withLog : {true, false}) {
        for (size_t cut : cutPoints(file_->size(), 100)) {
            ++cuts;
            const std::string what = "file cut at " + std::to_string(cut) + (withLog ? " with its log" : "");
            const int moment = openCut(file_->substr(0, cut), withLog ? log_ : nullptr, what);
            if (moment < 0) ++damaged;
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(damaged, 0) << "some cuts must damage the file";
    std::printf("%d cuts of a %zu-byte file: %d reported as damaged and kept aside, the rest opened\n", cuts,
                file_->size(), damaged);
}

} // namespace
