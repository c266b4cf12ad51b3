// Peak memory of a player's first minutes: launch, the start-up screen, the menu, a fight of
// three rounds (the AI on both sides), all drawn every frame at 1280 x 720, in a window when
// there is a display (run it under Xvfb with SDL_FRAMEBUFFER_ACCELERATION=0, as
// scripts/perf-figures does) or into an offscreen target otherwise. Prints the process's
// peak resident memory (VmHWM) after each stage, in decimal megabytes (the goals are).
//
//   memory_tour [--seed S] [--rounds N] [--level L] [--weapons B,R] [--max-frames F]

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/match/RoundLog.h"

namespace {

// "VmHWM" or "VmRSS" of this process in kB.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

// The kernel counts in KiB; the goals are in decimal megabytes.
double megabytes(long kib) { return double(kib) * 1024.0 / 1e6; }

long gPeakKb = 0;   // the kernel's counters lag a little: the highest value seen at any stage

void report(const char* stage, long frames) {
    gPeakKb = std::max(gPeakKb, statusKb("VmHWM"));
    std::printf("%-28s frame %6ld   VmHWM %7.1f MB   VmRSS %7.1f MB\n", stage, frames, megabytes(statusKb("VmHWM")),
                megabytes(statusKb("VmRSS")));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    uint64_t seed = 2024;
    int rounds = 3, level = 5, weaponBlue = 1, weaponRed = 1;
    long maxFrames = 3 * 60 * 50 + 500;   // three minutes of rounds at most
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--rounds")) rounds = std::atoi(next());
        else if (!std::strcmp(argv[i], "--level")) level = std::atoi(next());
        else if (!std::strcmp(argv[i], "--weapons")) std::sscanf(next(), "%d,%d", &weaponBlue, &weaponRed);
        else if (!std::strcmp(argv[i], "--max-frames")) maxFrames = std::atol(next());
        else {
            std::fprintf(stderr, "usage: memory_tour [--seed S] [--rounds N] [--level L] [--weapons B,R] "
                                 "[--max-frames F]\n");
            return 2;
        }
    }
    eng::Log::setLevel(eng::LogLevel::Warn);
    report("launch", 0);
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | (display ? SDL_INIT_VIDEO | SDL_INIT_AUDIO : 0)) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Init();
    {
        eng::RuntimeOptions ro;
        ro.headless = !display;
        ro.seed = seed;
        eng::Runtime rt(ro);
        SDL_Window* window = nullptr;
        std::unique_ptr<eng::Renderer> renderer;
        if (display) {
            window = SDL_CreateWindow("Ragdoll Duel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
            if (window) renderer = eng::Renderer::createForWindow(window, rt);
        }
        if (!renderer) renderer = eng::Renderer::createOffscreen(1280, 720, rt);
        if (!renderer) {
            std::fprintf(stderr, "no renderer\n");
            return 1;
        }
        rt.setRenderer(renderer.get());
        rt.setScreenSize(renderer->outputWidth(), renderer->outputHeight());
        int decided = 0;
        game::RoundLog::listener = [&](const game::RoundResult&) { ++decided; };
        content::registerScenes(rt);
        report(window ? "window and renderer" : "offscreen renderer", 0);

        long frame = 0;
        auto oneFrame = [&] {
            rt.input().beginFrame();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            rt.frame(eng::Clock::kFixedDelta);
            renderer->render();
            ++frame;
        };
        rt.loadScene(content::kStartupScene);
        oneFrame();
        report("start-up screen", frame);
        while (rt.scene().name() != "Menu" && frame < maxFrames) oneFrame();
        for (int i = 0; i < 100; ++i) oneFrame();   // two seconds of the menu
        report("menu", frame);

        content::FightSetup f;
        f.demo = true;
        f.aiLevel = level;
        f.blueAiLevel = level;
        f.weaponBlue = weaponBlue;
        f.weaponRed = weaponRed;
        content::startFight(rt, f);
        for (int i = 0; i < 100; ++i) oneFrame();
        report("fight", frame);
        for (int r = 1; r <= rounds; ++r) {
            while (decided < r && frame < maxFrames) oneFrame();
            report(("round " + std::to_string(r) + (decided >= r ? " decided" : " not decided")).c_str(), frame);
        }
        game::RoundLog::listener = nullptr;
        rt.setRenderer(nullptr);
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
    TTF_Quit();
    SDL_Quit();
    report("shut down", 0);
    std::printf("peak resident memory (VmHWM): %.1f MB (%.1f MiB)\n", megabytes(gPeakKb), double(gPeakKb) / 1024);
    return 0;
}
