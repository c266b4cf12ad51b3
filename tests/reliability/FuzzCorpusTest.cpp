// Every input the fuzz targets keep (their seeds and each crash found so far) replayed in the
// normal suite, so a fault once found stays fixed in every build, with or without clang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/storage/StoreTestSupport.h"
#include "tests/fuzz/PrefsCase.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus(const char* target) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(fs::path(DUEL_SOURCE_DIR) / "tests/fuzz/corpus" / target, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzCorpus, EverySettingsFileCaseEndsInAWorkingStore) {
    const std::vector<fs::path> files = corpus("PrefsFuzz");
    ASSERT_GE(files.size(), 4u) << "the corpus of the settings loader is missing";
    storetest::TempFolder folder;
    for (const fs::path& f : files) {
        const std::string bytes = prefscase::readBytes(f);
        EXPECT_EQ(prefscase::run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), folder.path()), "")
            << f.filename();
    }
}

} // namespace
