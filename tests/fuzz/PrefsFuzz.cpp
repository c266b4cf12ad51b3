// The settings store's loader on arbitrary files (see PrefsCase.h for the input and the
// checks): never a crash, always a working store.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/fuzz/PrefsCase.h"

namespace {

namespace fs = std::filesystem;

fs::path gFolder;

void removeFolder() {
    std::error_code ec;
    fs::remove_all(gFolder, ec);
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
    if (!mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "PrefsFuzz: no temp folder\n");
        std::abort();
    }
    gFolder = tmpl;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = prefscase::run(data, size, gFolder);
    if (!problem.empty()) {
        std::fprintf(stderr, "PrefsFuzz: %s\n", problem.c_str());
        __builtin_trap();
    }
    return 0;
}
