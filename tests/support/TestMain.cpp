// Test entry: logging is kept quiet unless DUEL_TEST_LOG is set, so failures stay readable.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // Headless SDL and the program under test, unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
#ifdef DUEL_TEST_BIN
    setenv("DUEL_BIN", DUEL_TEST_BIN, 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DUEL_TEST_LOG")) eng::Log::setLevel(eng::LogLevel::Off);
    return RUN_ALL_TESTS();
}
