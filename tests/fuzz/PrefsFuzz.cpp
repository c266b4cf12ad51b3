// The settings store's loader on arbitrary files: the bytes become the store's file (and,
// when the first byte's low bit is set, a write-ahead log beside it), then the store opens,
// is read, written, closed and opened again. Never a crash; always a working store: one that
// keeps a write across a reopen, having kept a damaged file aside byte for byte.
//
// Input: byte 0 flags; with bit 0 set, bytes 1-2 (little endian) are the file's length and
// the bytes after the file are its log. Otherwise everything after byte 0 is the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;

fs::path gFolder;

void removeFolder() {
    std::error_code ec;
    fs::remove_all(gFolder, ec);
}

void writeBytes(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "PrefsFuzz: %s\n", what);
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // DUEL_TEST_LOG=1 shows the store's own lines when a case is replayed.
    eng::Log::setLevel(std::getenv("DUEL_TEST_LOG") ? eng::LogLevel::Info : eng::LogLevel::Off);
    // A memory-backed folder when there is one: the store syncs its file, which on a disk
    // would make each input cost milliseconds.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string tmpl = (base / "duel-prefs-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) fault("no temp folder");
    gFolder = tmpl;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool withLog = (data[0] & 1) != 0 && size >= 3;
    size_t fileStart = withLog ? 3 : 1;
    size_t fileSize = size - fileStart;
    if (withLog) fileSize = std::min<size_t>(fileSize, size_t(data[1]) | size_t(data[2]) << 8);
    const fs::path path = gFolder / "settings.db";
    writeBytes(path, data + fileStart, fileSize);
    const std::string file(reinterpret_cast<const char*>(data + fileStart), fileSize);
    std::string log;
    if (withLog) {
        log.assign(reinterpret_cast<const char*>(data + fileStart + fileSize), size - fileStart - fileSize);
        writeBytes(path.string() + "-wal", reinterpret_cast<const uint8_t*>(log.data()), log.size());
    }

    {
        auto prefs = eng::Prefs::open(path.string(), "settings");
        if (!prefs->healthy()) fault("the store does not work after open");
        if (!prefs->backupPath().empty()) {
            if (readBytes(prefs->backupPath()) != file) fault("the damaged file was not kept as found");
            if (withLog && fs::exists(prefs->backupPath() + "-wal") &&
                readBytes(prefs->backupPath() + "-wal") != log)
                fault("the damaged file's log was not kept as found");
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
        if (prefs->getInt("Coins") != 1000 || prefs->getFloat("HighScore") != 12.5f) fault("a write reads back wrong");
        if (!prefs->healthy()) fault("a write to the opened store failed");
    }
    {
        auto again = eng::Prefs::open(path.string(), "settings");
        if (!again->healthy() || !again->backupPath().empty()) fault("the store is damaged after a clean close");
        if (again->getInt("Coins") != 1000 || again->getFloat("HighScore") != 12.5f ||
            again->getString("timeSpan") != "638000000000000000" || again->hasKey("WeaponLocked3"))
            fault("a write was lost across a reopen");
    }

    std::error_code ec;
    for (auto& e : fs::directory_iterator(gFolder, ec)) fs::remove(e.path(), ec);
    return 0;
}
