// The settings store when its file is damaged, cannot be written or its disk fills up: the
// game keeps running, says once what happened and loses nothing it could keep.

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <random>
#include <set>

#include "StoreTestSupport.h"
#include "engine/storage/Prefs.h"

namespace {

using eng::Prefs;
using storetest::LogRecorder;
using storetest::readFile;
using storetest::TempFolder;
using storetest::writeFile;
namespace fs = std::filesystem;

// A store file of several pages, cleanly closed (everything folded into the main file).
std::string writeHealthyStore(const std::string& path) {
    auto p = Prefs::open(path, "settings");
    p->setInt("Coins", 1000);
    p->setFloat("HighScore", 12.5f);
    for (int i = 0; i < 200; ++i) p->setString("SkinLocked" + std::to_string(i), std::string(60, char('a' + i % 26)));
    p.reset();
    return readFile(path);
}

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = char(rng() & 0xff);
    return s;
}

// Backups of store files in a folder (their -wal and -shm side files not counted).
std::vector<std::string> backupsIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        bool side = name.size() > 4 && (name.ends_with("-wal") || name.ends_with("-shm"));
        if (name.find(".damaged-") != std::string::npos && !side) out.push_back(e.path().string());
    }
    return out;
}

struct Damage {
    const char* name;
    // Turns the bytes of a healthy store into the damaged file.
    std::function<std::string(const std::string& healthy)> make;
    bool withLog = false;   // also leave a write-ahead log beside the file
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class PrefsDamagedFile : public ::testing::TestWithParam<Damage> {
protected:
    TempFolder folder;
    std::string path = folder.file("settings.db");
};

const Damage kDamages[] = {
    {"NotADatabase", [](const std::string&) { return std::string(3000, 'x') + "\nCoins=1000\n"; }},
    {"TruncatedInHeader", [](const std::string& h) { return h.substr(0, 10); }},
    {"TruncatedAfterHeader", [](const std::string& h) { return h.substr(0, 100); }},
    {"TruncatedInFirstPage", [](const std::string& h) { return h.substr(0, 1500); }},
    {"TruncatedToFirstPage", [](const std::string& h) { return h.substr(0, 4096); }},
    {"TruncatedToHalf", [](const std::string& h) { return h.substr(0, h.size() / 2 / 4096 * 4096); }},
    {"TruncatedInsideTheLastPage", [](const std::string& h) { return h.substr(0, h.size() - 1000); }},
    {"TruncatedByOnePage", [](const std::string& h) { return h.substr(0, h.size() - 4096); }},
    {"ZeroFilled", [](const std::string& h) { return std::string(h.size(), '\0'); }},
    {"RandomBytes", [](const std::string& h) { return randomBytes(h.size(), 7); }},
    // Header intact, a table page scrambled: only the integrity check at open finds it.
    {"PageScrambled",
     [](const std::string& h) {
         std::string d = h;
         std::string junk = randomBytes(4096, 11);
         d.replace(4096, 4096, junk);
         return d;
     }},
    // A scrambled schema format number in the header: SQLite refuses the file as an
    // unsupported format, which must count as damage, not as a file that cannot be written.
    {"SchemaFormatScrambled",
     [](const std::string& h) {
         std::string d = h;
         d.replace(44, 4, "key ");
         return d;
     }},
    // A write version above 2 in the header: SQLite reads the file but refuses every write.
    {"WriteVersionScrambled",
     [](const std::string& h) {
         std::string d = h;
         d[18] = char(0x25);
         return d;
     }},
    {"ZeroFilledWithLogBeside", [](const std::string& h) { return std::string(h.size(), '\0'); }, true},
};

INSTANTIATE_TEST_SUITE_P(Store, PrefsDamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(PrefsDamagedFile, IsKeptAsABackupAndReplacedByAFreshStore) {
    const Damage& damage = GetParam();
    std::string healthy = writeHealthyStore(path);
    ASSERT_GT(healthy.size(), 3 * 4096u) << "the fixture must span several pages";
    std::string damaged = damage.make(healthy);
    writeFile(path, damaged);
    std::string log = randomBytes(5000, 3);
    if (damage.withLog) writeFile(path + "-wal", log);

    std::unique_ptr<Prefs> prefs;
    {
        LogRecorder rec;
        prefs = Prefs::open(path, "settings");
        ASSERT_EQ(rec.lines.size(), 1u) << rec.all();
        EXPECT_EQ(rec.lines[0].level, eng::LogLevel::Error);
        EXPECT_NE(rec.lines[0].message.find(path), std::string::npos) << rec.all();
        EXPECT_NE(rec.lines[0].message.find(prefs->backupPath()), std::string::npos) << rec.all();
    }
    ASSERT_EQ(prefs->backupPath().rfind(path + ".damaged-", 0), 0u) << prefs->backupPath();
    EXPECT_EQ(readFile(prefs->backupPath()), damaged) << "the backup is the file as it was found";
    if (damage.withLog) {
        EXPECT_EQ(readFile(prefs->backupPath() + "-wal"), log);
        EXPECT_FALSE(fs::exists(path + "-wal") && readFile(path + "-wal") == log);
    }
    // The backup carries only what holds data: the log when one was found beside the file,
    // never the empty log or the shared-memory index SQLite makes when it opens a file.
    EXPECT_EQ(fs::exists(prefs->backupPath() + "-wal"), damage.withLog);
    EXPECT_FALSE(fs::exists(prefs->backupPath() + "-shm"));
    EXPECT_TRUE(prefs->healthy());
    EXPECT_FALSE(prefs->hasKey("Coins"));

    // The fresh store works and keeps what is written to it; the backup stays.
    const std::string backup = prefs->backupPath();
    prefs->setInt("Coins", 1000);
    prefs.reset();
    LogRecorder rec;
    prefs = Prefs::open(path, "settings");
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    EXPECT_EQ(prefs->getInt("Coins"), 1000);
    EXPECT_EQ(prefs->backupPath(), "");
    EXPECT_EQ(backupsIn(folder.path()), std::vector<std::string>{backup});
}

TEST(PrefsDamage, EachDamageGetsItsOwnBackup) {
    TempFolder folder;
    std::string path = folder.file("settings.db");
    std::set<std::string> backups;
    for (int i = 0; i < 3; ++i) {
        writeFile(path, "garbage " + std::to_string(i) + std::string(200, '#'));
        auto prefs = Prefs::open(path, "settings");
        EXPECT_TRUE(backups.insert(prefs->backupPath()).second) << prefs->backupPath();
        EXPECT_EQ(readFile(prefs->backupPath()).substr(0, 9), "garbage " + std::to_string(i));
    }
}

// Keys written by something else as blobs or numbers, not text: the game's writes and deletes
// of those keys must stick across a restart, not land beside the foreign row, which would
// shadow them at the next start.
TEST(PrefsDamage, KeysStoredAsOtherTypesTakeTheGamesWrites) {
    TempFolder folder;
    std::string path = folder.file("settings.db");
    Prefs::open(path, "settings")->setInt("Coins", 1500);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES(CAST('timeSpan' AS BLOB), 2, '608');"
                           "INSERT INTO prefs VALUES(CAST('Coins' AS BLOB), 0, 7);"
                           "INSERT INTO prefs VALUES(CAST('WeaponLocked3' AS BLOB), 0, 1);"
                           "INSERT INTO prefs VALUES(12, 0, 5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogRecorder rec;
    auto prefs = Prefs::open(path, "settings");
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    EXPECT_EQ(prefs->getString("timeSpan"), "608") << "a foreign key's value is kept";
    EXPECT_EQ(prefs->getInt("Coins"), 1500) << "the game's own row wins over a foreign one";
    EXPECT_EQ(prefs->getInt("12"), 5);
    prefs->setString("timeSpan", "638000000000000000");
    prefs->deleteKey("WeaponLocked3");
    prefs->setInt("Coins", 1600);
    prefs.reset();
    auto again = Prefs::open(path, "settings");
    EXPECT_EQ(again->getString("timeSpan"), "638000000000000000");
    EXPECT_FALSE(again->hasKey("WeaponLocked3"));
    EXPECT_EQ(again->getInt("Coins"), 1600);
}

// An empty file is what a fresh store looks like on disk: nothing to keep, nothing to say.
TEST(PrefsDamage, AnEmptyFileIsAFreshStore) {
    TempFolder folder;
    std::string path = folder.file("settings.db");
    writeFile(path, "");
    LogRecorder rec;
    auto prefs = Prefs::open(path, "settings");
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    EXPECT_TRUE(prefs->healthy());
    EXPECT_EQ(prefs->backupPath(), "");
    prefs->setInt("Coins", 1);
    prefs.reset();
    EXPECT_EQ(Prefs::open(path, "settings")->getInt("Coins"), 1);
}

// ---- files and folders that cannot be written ----

TEST(PrefsUnwritable, AReadOnlyFileIsReadAndChangesStayInMemory) {
    TempFolder folder;
    std::string path = folder.file("settings.db");
    writeHealthyStore(path);
    std::string before = readFile(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    std::string problems = storetest::runInChild([&]() -> std::string {
        // Root writes through permission bits: run the store as an ordinary user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return "could not drop root rights";
        std::string out;
        LogRecorder rec;
        auto prefs = Prefs::open(path, "settings");
        if (rec.lines.size() != 1) out += "expected one log line, got:\n" + rec.all();
        else if (rec.lines[0].message.find(path) == std::string::npos) out += "log line names no file: " + rec.all();
        if (prefs->healthy()) out += "healthy() is true\n";
        if (prefs->getInt("Coins") != 1000) out += "stored Coins not read: " + std::to_string(prefs->getInt("Coins"));
        if (prefs->getFloat("HighScore") != 12.5f) out += "stored HighScore not read\n";
        prefs->setInt("Coins", 1100);
        prefs->setString("timeSpan", "x");
        prefs->deleteKey("HighScore");
        if (prefs->getInt("Coins") != 1100 || prefs->getString("timeSpan") != "x" || prefs->hasKey("HighScore"))
            out += "changes are not kept in memory\n";
        if (rec.lines.size() != 1) out += "writes logged again:\n" + rec.all();
        return out;
    });
    EXPECT_EQ(problems, "");
    EXPECT_EQ(readFile(path), before) << "a read-only file is left as it is";
    EXPECT_TRUE(backupsIn(folder.path()).empty());
}

TEST(PrefsUnwritable, AMissingFolderIsCreated) {
    TempFolder folder;
    std::string path = (folder.path() / "a" / "b" / "settings.db").string();
    LogRecorder rec;
    auto prefs = Prefs::open(path, "settings");
    EXPECT_TRUE(prefs->healthy());
    EXPECT_TRUE(rec.lines.empty()) << rec.all();
    prefs->setInt("Coins", 1000);
    prefs.reset();
    EXPECT_EQ(Prefs::open(path, "settings")->getInt("Coins"), 1000);
}

TEST(PrefsUnwritable, AFolderThatCannotBeMadeKeepsTheGameRunning) {
    TempFolder folder;
    writeFile(folder.file("blocker"), "a file where the folder should be");
    std::string path = (folder.path() / "blocker" / "sub" / "settings.db").string();
    LogRecorder rec;
    auto prefs = Prefs::open(path, "settings");
    ASSERT_EQ(rec.lines.size(), 1u) << rec.all();
    EXPECT_NE(rec.lines[0].message.find(path), std::string::npos);
    EXPECT_FALSE(prefs->healthy());
    prefs->setInt("Coins", 1000);
    prefs->setFloat("HighScore", 12.5f);
    EXPECT_EQ(prefs->getInt("Coins"), 1000);
    EXPECT_EQ(prefs->getFloat("HighScore"), 12.5f);
    prefs->deleteAll();
    EXPECT_FALSE(prefs->hasKey("Coins"));
    EXPECT_EQ(rec.lines.size(), 1u) << rec.all();
}

// A full disk, made with a file size limit in a child process: writes that fail are kept in
// memory, logged once, and land in the file with the first write after space is back.
TEST(PrefsUnwritable, AFullDiskLosesNothingOnceSpaceIsBack) {
    TempFolder folder;
    std::string path = folder.file("settings.db");
    std::string problems = storetest::runInChild([&]() -> std::string {
        std::string out;
        signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of killing the game
        auto prefs = Prefs::open(path, "settings");
        prefs->setInt("Coins", 1);
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        rlimit tight = normal;
        tight.rlim_cur = 128 * 1024;
        setrlimit(RLIMIT_FSIZE, &tight);

        LogRecorder rec;
        int n = 0;
        for (; n < 400 && prefs->healthy(); ++n) prefs->setString("blob" + std::to_string(n), std::string(8000, 'a'));
        if (prefs->healthy()) return "the disk never filled up";
        prefs->setInt("Coins", 2);
        prefs->deleteKey("blob0");
        if (rec.lines.size() != 1) out += "expected one log line while full, got:\n" + rec.all();
        for (int i = 1; i < n; ++i)
            if (prefs->getString("blob" + std::to_string(i)).size() != 8000) out += "blob lost in memory\n";
        if (prefs->getInt("Coins") != 2 || prefs->hasKey("blob0")) out += "changes not kept in memory\n";

        setrlimit(RLIMIT_FSIZE, &normal);
        prefs->setInt("Coins", 3);
        if (!prefs->healthy()) out += "still unhealthy after space came back\n";
        if (rec.lines.size() != 2) out += "expected a second line saying the store works again:\n" + rec.all();
        prefs.reset();

        auto again = Prefs::open(path, "settings");
        if (again->getInt("Coins") != 3) out += "Coins after reopening: " + std::to_string(again->getInt("Coins")) + "\n";
        if (again->hasKey("blob0")) out += "a delete made while full was lost\n";
        for (int i = 1; i < n; ++i)
            if (again->getString("blob" + std::to_string(i)).size() != 8000)
                out += "blob" + std::to_string(i) + " lost after reopening\n";
        return out;
    });
    EXPECT_EQ(problems, "");
}

} // namespace
