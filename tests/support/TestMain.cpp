// Test entry: logging is kept quiet unless DUEL_TEST_LOG is set, so failures stay readable;
// SDL runs on its dummy drivers unless the environment says otherwise.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    if (!std::getenv("DUEL_TEST_LOG")) eng::Log::setLevel(eng::LogLevel::Off);
    return RUN_ALL_TESTS();
}
