#pragma once
// One case of the settings store's loader on arbitrary bytes, shared by the fuzz target
// (tests/fuzz/PrefsFuzz.cpp) and the test that replays its corpus in the normal suite
// (tests/reliability/FuzzCorpusTest.cpp). The bytes become the store's file (and, when the
// first byte's low bit is set, a write-ahead log beside it), then the store opens, is read,
// written, closed and opened again. It must never crash and always end as a working store:
// one that keeps a write across a reopen, having kept a damaged file aside byte for byte, and
// never setting aside a file that SQLite itself reads whole and can write.
//
// Input: byte 0 flags; with bit 0 set, bytes 1-2 (little endian) are the file's length and
// the bytes after the file are its log. Otherwise everything after byte 0 is the file.

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/Prefs.h"

namespace prefscase {

namespace fs = std::filesystem;

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether SQLite on its own, on a copy of the files in `scratch` (no store code), passes the
// integrity check, reads every row of the settings table and can write a row to it. Such a file
// holds the player's progress in a form the store can use, and must never be set aside.
inline bool sqliteCanUse(const std::string& file, const std::string* log, const fs::path& scratch) {
    const fs::path path = scratch / "copy.db";
    writeBytes(path, file);
    if (log) writeBytes(path.string() + "-wal", *log);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    auto rows = [&](const char* sql, std::string* first) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (first && first->empty()) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                *first = t ? reinterpret_cast<const char*>(t) : "?";
            }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    };
    std::string check;
    ok = ok && rows("PRAGMA integrity_check", &check) && check == "ok" &&
         rows("SELECT key, type, value FROM prefs", nullptr) &&
         sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs(key, type, value) VALUES('~', 0, 0)",
                      nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix, ec);
    return ok;
}

// Runs one case in `folder` (emptied afterwards). Empty when the store behaved, else what
// went wrong.
inline std::string run(const uint8_t* data, size_t size, const fs::path& folder) {
    if (size == 0) return {};
    const bool withLog = (data[0] & 1) != 0 && size >= 3;
    const size_t fileStart = withLog ? 3 : 1;
    size_t fileSize = size - fileStart;
    if (withLog) fileSize = std::min<size_t>(fileSize, size_t(data[1]) | size_t(data[2]) << 8);
    const std::string file(reinterpret_cast<const char*>(data + fileStart), fileSize);
    const std::string log =
        withLog ? std::string(reinterpret_cast<const char*>(data + fileStart + fileSize), size - fileStart - fileSize)
                : std::string();
    const fs::path path = folder / "settings.db";
    const fs::path scratch = folder / "scratch";
    fs::create_directories(scratch);
    const bool usable = sqliteCanUse(file, withLog ? &log : nullptr, scratch);
    writeBytes(path, file);
    if (withLog) writeBytes(path.string() + "-wal", log);

    std::string problem;
    {
        auto prefs = eng::Prefs::open(path.string(), "settings");
        if (!prefs->healthy()) problem = "the store does not work after open";
        if (problem.empty() && !prefs->backupPath().empty()) {
            if (usable) problem = "a file SQLite reads whole and can write was set aside";
            else if (readBytes(prefs->backupPath()) != file) problem = "the damaged file was not kept as found";
            else if (withLog && fs::exists(prefs->backupPath() + "-wal") && readBytes(prefs->backupPath() + "-wal") != log)
                problem = "the damaged file's log was not kept as found";
        }
        // Whatever the file held reads without trouble, in every type.
        (void)prefs->getInt("Coins");
        (void)prefs->getFloat("HighScore");
        (void)prefs->getString("timeSpan");
        (void)prefs->hasKey("WeaponLocked3");
        prefs->setInt("Coins", 1000);
        prefs->setFloat("HighScore", 12.5f);
        prefs->setString("timeSpan", "638000000000000000");
        prefs->deleteKey("WeaponLocked3");
        if (problem.empty() && (prefs->getInt("Coins") != 1000 || prefs->getFloat("HighScore") != 12.5f))
            problem = "a write reads back wrong";
        if (problem.empty() && !prefs->healthy()) problem = "a write to the opened store failed";
    }
    if (problem.empty()) {
        auto again = eng::Prefs::open(path.string(), "settings");
        if (!again->healthy() || !again->backupPath().empty()) problem = "the store is damaged after a clean close";
        else if (again->getInt("Coins") != 1000 || again->getFloat("HighScore") != 12.5f ||
                 again->getString("timeSpan") != "638000000000000000" || again->hasKey("WeaponLocked3"))
            problem = "a write was lost across a reopen";
    }
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
    return problem;
}

} // namespace prefscase
