// The real program started on a settings folder in trouble: a file cut by a power cut, a
// zero-filled or scrambled file, a read-only file or folder, a full disk, a folder that does
// not exist or cannot be made. In every case the game starts, reaches the menu and ends its
// run normally; each store file in trouble is named by exactly one log line and nothing
// else complains; a damaged file is kept aside as it was found; progress the file still holds
// is not lost; and where the folder can be written, the game's own writes land in it.
// How the store itself reacts to each fault is tested in tests/engine/storage; this is the
// whole game on top of it.

#include <sys/resource.h>

#include "RunGame.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoreTestSupport.h"
#include "game/match/Store.h"

namespace {

using storetest::readFile;
using storetest::TempFolder;
using storetest::writeFile;
namespace fs = std::filesystem;
namespace keys = game::keys;

constexpr int kCoins = 1500;
constexpr uid_t kNobody = 65534;

// A cleanly closed store with a player's progress.
void writeProgress(const std::string& path) {
    auto prefs = eng::Prefs::open(path, "settings");
    game::Store store(*prefs);
    store.set(keys::Coins, kCoins);
    store.setNumbered(keys::WeaponLocked, 3, 1);
    store.set(keys::HighScore, 12.5f);
    for (int n = 0; n < 27; ++n) store.setNumbered(keys::SkinLocked, n, 1);
}

bool progressKept(const std::string& path) {
    auto prefs = eng::Prefs::open(path, "settings");
    game::Store store(*prefs);
    return store.get(keys::Coins) == kCoins && store.getNumbered(keys::WeaponLocked, 3) == 1 &&
           store.get(keys::HighScore) == 12.5f && store.getNumbered(keys::SkinLocked, 26) == 1;
}

// Root writes through permission bits: the game runs as an ordinary user for those cases.
void asOrdinaryUser() {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
}

struct Fault {
    const char* name;
    // Makes the folder's content; returns the folder to pass with --prefs.
    std::function<fs::path(const fs::path& folder)> prepare;
    std::function<void()> inChild;
    std::vector<const char*> reported;   // store files each named by exactly one log line
    bool damaged = false;                // settings.db is kept aside and replaced
    bool progressStays = false;          // the progress written before is still there after the run
    bool gameWrites = true;              // the game's first-run flags land in settings.db
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

std::string cutInHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

const Fault kFaults[] = {
    {"PowerCutThroughTheFile",
     [](const fs::path& f) {
         writeProgress((f / "settings.db").string());
         writeFile((f / "settings.db").string(), cutInHalf(readFile((f / "settings.db").string())));
         return f;
     },
     {}, {"settings.db"}, true, false, true},
    {"PowerCutThroughTheLog",
     [](const fs::path& f) {
         // The progress is folded into the file; later writes are in a log that ends mid-frame.
         const std::string path = (f / "settings.db").string();
         writeProgress(path);
         storetest::runInChild([&]() -> std::string {
             eng::Prefs* p = eng::Prefs::open(path, "settings").release();   // left open, as at a power cut
             for (int i = 0; i < 20; ++i) p->setInt("Levels", i + 1);
             return "";
         });
         writeFile(path + "-wal", cutInHalf(readFile(path + "-wal")));
         fs::remove(path + "-shm");
         return f;
     },
     {}, {}, false, true, true},
    {"ZeroFilledFile",
     [](const fs::path& f) {
         writeProgress((f / "settings.db").string());
         writeFile((f / "settings.db").string(), std::string(fs::file_size(f / "settings.db"), '\0'));
         return f;
     },
     {}, {"settings.db"}, true, false, true},
    {"RandomBytes",
     [](const fs::path& f) {
         std::string junk(12288, '\0');
         uint32_t x = 2463534242u;
         for (char& c : junk) {
             x ^= x << 13, x ^= x >> 17, x ^= x << 5;
             c = char(x);
         }
         writeFile((f / "settings.db").string(), junk);
         return f;
     },
     {}, {"settings.db"}, true, false, true},
    {"ReadOnlyFile",
     [](const fs::path& f) {
         writeProgress((f / "settings.db").string());
         fs::permissions(f / "settings.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(f, fs::perms::all);
         return f;
     },
     asOrdinaryUser, {"settings.db"}, false, true, false},
    {"ReadOnlyFolder",
     [](const fs::path& f) {
         writeProgress((f / "settings.db").string());
         eng::Prefs::open((f / "device-preferences.db").string(), "device preferences")->setString("k", "v");
         for (const char* name : {"settings.db", "device-preferences.db"}) fs::permissions(f / name, fs::perms::all);
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
         return f;
     },
     asOrdinaryUser, {"settings.db", "device-preferences.db"}, false, true, false},
    {"FullDisk",
     [](const fs::path& f) {
         writeProgress((f / "settings.db").string());
         eng::Prefs::open((f / "device-preferences.db").string(), "device preferences")->setString("k", "v");
         return f;
     },
     [] {
         // No file may grow past 4 KB: the stores cannot even make their side files.
         signal(SIGXFSZ, SIG_IGN);
         rlimit tight{4096, 4096};
         setrlimit(RLIMIT_FSIZE, &tight);
     },
     {"settings.db", "device-preferences.db"}, false, true, false},
    {"FolderMissing", [](const fs::path& f) { return f / "not" / "yet"; }, {}, {}, false, false, true},
    {"FolderCannotBeMade",
     [](const fs::path& f) {
         writeFile((f / "blocker").string(), "a file where the folder should be");
         return f / "blocker" / "duel";
     },
     {}, {"settings.db", "device-preferences.db"}, false, false, false},
};

class BrokenSettings : public ::testing::TestWithParam<Fault> {};

INSTANTIATE_TEST_SUITE_P(Game, BrokenSettings, ::testing::ValuesIn(kFaults),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(BrokenSettings, TheGameRunsSaysSoOnceAndLosesNothing) {
    ASSERT_FALSE(reliability::gameBinary().empty()) << "DUEL_BIN names the program under test";
    const Fault& fault = GetParam();
    TempFolder root;
    const fs::path folder = fault.prepare(root.path());
    const fs::path settings = folder / "settings.db";
    std::error_code ec;
    const std::string before = fs::exists(settings, ec) ? readFile(settings.string()) : "";

    const reliability::GameRun run =
        reliability::runGame({"--headless", "--frames", "300", "--seed", "7", "--prefs", folder.string()},
                             fault.inChild);
    if (std::getenv("DUEL_TEST_LOG")) std::fprintf(stderr, "%s", run.describe().c_str());
    ASSERT_EQ(run.exitCode, 0) << run.describe();
    EXPECT_NE(run.out.find("state hash:"), std::string::npos) << run.describe();
    EXPECT_NE(run.err.find("loaded \"Menu\""), std::string::npos) << "the game reaches the menu\n" << run.describe();

    // One line per store file in trouble, naming it; nothing else complains.
    const std::vector<std::string> problems = run.problems();
    EXPECT_EQ(problems.size(), fault.reported.size()) << run.describe();
    for (const char* file : fault.reported) {
        const std::string named = (folder / file).string() + "'";
        int lines = 0;
        for (const std::string& p : problems) lines += p.find(named) != std::string::npos;
        EXPECT_EQ(lines, 1) << file << "\n" << run.describe();
    }

    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    std::vector<fs::path> backups;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
            backups.push_back(it->path());
    }
    if (fault.damaged) {
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(readFile(backups[0].string()), before) << "the damaged file is kept as it was found";
        EXPECT_NE(problems.empty() ? "" : problems[0], "");
        if (!problems.empty()) {
            EXPECT_NE(problems[0].find(backups[0].string()), std::string::npos) << "the line says where it went";
        }
    } else {
        EXPECT_TRUE(backups.empty()) << backups.front();
    }
    if (!fault.gameWrites && !before.empty()) {
        EXPECT_EQ(readFile(settings.string()), before) << "a file the game cannot write is left as it was";
    }
    if (fault.progressStays) {
        EXPECT_TRUE(progressKept(settings.string())) << "the progress the file held is lost";
    }
    if (fault.gameWrites) {
        auto prefs = eng::Prefs::open(settings.string(), "settings");
        game::Store store(*prefs);
        EXPECT_EQ(store.get(keys::FirstSplash), 1) << "the game's own writes did not land";
        EXPECT_EQ(store.get(keys::PpAccept), 1);
    }
}

} // namespace
