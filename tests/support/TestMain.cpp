// Test entry: logging is kept quiet unless DUEL_TEST_LOG is set, so failures stay readable.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DUEL_TEST_LOG")) eng::Log::setLevel(eng::LogLevel::Off);
    return RUN_ALL_TESTS();
}
