#include "app/App.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <random>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

constexpr float kHeadlessFrame = eng::Clock::kFixedDelta;

std::string settingsFolder(const Options& o) {
    if (!o.prefsPath.empty()) return o.prefsPath;
    char* p = SDL_GetPrefPath("RagdollDuel", "duel");
    std::string s = p ? p : "";
    SDL_free(p);
    if (s.empty()) {
        eng::logWarn("app", "no user data folder; settings are kept in ./duel-data");
        s = "duel-data";
    }
    return s;
}

struct SdlSession {
    bool ok = false;
    explicit SdlSession(bool window) {
        Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
        if (window) flags |= SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER;
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(flags) != 0) {
            eng::logError("app", std::string("SDL could not start: ") + SDL_GetError());
            return;
        }
        if (TTF_Init() != 0) eng::logWarn("app", std::string("fonts unavailable: ") + TTF_GetError());
        ok = true;
    }
    ~SdlSession() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

} // namespace

int run(const Options& o) {
    eng::Log::setLevel(o.verbose ? eng::LogLevel::Debug : eng::LogLevel::Info);
    SdlSession sdl(!o.headless);
    if (!sdl.ok) return 1;

    eng::RuntimeOptions ro;
    ro.headless = o.headless;
    ro.screenWidth = o.width;
    ro.screenHeight = o.height;
    ro.seed = o.seed ? *o.seed : std::random_device{}();
    std::string folder = settingsFolder(o);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ro.prefsPath = (std::filesystem::path(folder) / "settings.db").string();
    ro.devicePrefsPath = (std::filesystem::path(folder) / "device-preferences.db").string();

    eng::Runtime runtime(ro);
    if (o.deviceMemoryMB >= 0) runtime.device().setTotalMemoryOverrideMB(o.deviceMemoryMB);

    SDL_Window* window = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    if (!o.headless) {
        window = SDL_CreateWindow("Ragdoll Duel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            eng::logError("app", std::string("no window: ") + SDL_GetError());
            return 1;
        }
        renderer = eng::Renderer::createForWindow(window, runtime);
    } else if (!o.screenshot.empty()) {
        renderer = eng::Renderer::createOffscreen(o.width, o.height, runtime);
    }
    if (renderer) {
        runtime.setRenderer(renderer.get());
        runtime.setScreenSize(renderer->outputWidth(), renderer->outputHeight());
    }

    content::registerScenes(runtime);
    if (o.fight.empty()) {
        runtime.loadScene(content::kStartupScene);
    } else {
        content::FightSetup setup;
        setup.onePlayer = o.fight == "one-player";
        setup.aiLevel = o.aiLevel;
        setup.weaponBlue = o.weaponBlue;
        setup.weaponRed = o.weaponRed;
        setup.map = o.map;
        setup.healthBars = o.healthBars;
        content::startFight(runtime, setup);
    }

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    for (long long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        eng::Input& input = runtime.input();
        input.beginFrame();
        float dt = kHeadlessFrame;
        if (!o.headless) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) runtime.requestQuit();
                if (e.type == SDL_APP_LOWMEMORY) runtime.device().notifyLowMemory();
                input.handleEvent(e, runtime.screenWidth(), runtime.screenHeight());
            }
            Uint64 now = SDL_GetPerformanceCounter();
            dt = float(double(now - last) / freq);
            last = now;
            if (dt > 0.1f) dt = 0.1f;   // a stall (window drag, breakpoint) must not explode the step count
            if (renderer) runtime.setScreenSize(renderer->outputWidth(), renderer->outputHeight());
        }
        runtime.frame(dt);
        if (runtime.quitRequested()) break;
        if (renderer && !o.headless) renderer->render();
    }
    if (!o.screenshot.empty()) {
        if (!renderer) renderer = eng::Renderer::createOffscreen(o.width, o.height, runtime);
        if (!renderer) {
            eng::logError("app", "no renderer for the screenshot");
            return 1;
        }
        runtime.setRenderer(renderer.get());
        if (o.headless) renderer->render();
        if (!renderer->saveScreenshot(o.screenshot)) return 1;
        eng::logInfo("app", "screenshot written to " + o.screenshot);
    }
    runtime.setRenderer(nullptr);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    return 0;
}

} // namespace app
