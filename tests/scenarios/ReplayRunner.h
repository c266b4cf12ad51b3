#pragma once
// Runs the game program (its path in the environment variable DUEL_BIN) with arguments and
// collects what it printed and how it exited. The SDL drivers default to the dummy ones.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace replaytest {

struct Result {
    int exitCode = -1;
    std::string output;   // stdout and stderr
};

inline Result runDuel(const std::string& args) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    Result r;
    const char* bin = std::getenv("DUEL_BIN");
    if (!bin) {
        r.output = "DUEL_BIN is not set: run the tests through ctest, or set it to the game program";
        return r;
    }
    std::string cmd = "'" + std::string(bin) + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace replaytest
