#include "app/App.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "app/DevKeys.h"
#include "app/Replay.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "game/GameStatics.h"
#include "game/match/RoundLog.h"

namespace app {
namespace {

constexpr float kHeadlessFrame = eng::Clock::kFixedDelta;
constexpr double kWindowFrame = 1.0 / 60.0;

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
        if (window) flags |= SDL_INIT_VIDEO | SDL_INIT_AUDIO;
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The game takes no text input, so the X input method SDL opens has nothing to compose:
        // reading the locale's compose table (thousands of lines) was a fifth of the time to the
        // first frame. X gets an empty table while the video subsystem starts, unless the player
        // named one; the variable is gone again before anything the game starts (a browser
        // behind a link) could inherit it.
        const bool emptyCompose = window && !std::getenv("XCOMPOSEFILE");
        if (emptyCompose) setenv("XCOMPOSEFILE", "/dev/null", 0);
        const int started = SDL_Init(flags);
        if (emptyCompose) unsetenv("XCOMPOSEFILE");
        if (started != 0) {
            eng::logError("app", std::string("SDL could not start: ") + SDL_GetError());
            return;
        }
        if (TTF_Init() != 0) eng::logWarn("app", std::string("fonts unavailable: ") + TTF_GetError());
        ok = true;
    }
    // Game pads start after the first frame is on screen (looking for them takes a few ms);
    // the pads already plugged in arrive as "device added" events as any other.
    void startControllers() {
        if (controllersStarted_) return;
        controllersStarted_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            eng::logWarn("app", std::string("game pads unavailable: ") + SDL_GetError());
    }
    ~SdlSession() {
        if (TTF_WasInit()) TTF_Quit();
        if (!leaveAudioToExit) {
            SDL_Quit();
            return;
        }
        // Quitting SDL's audio joins the driver's hot-plug thread, which polls in 100 ms sleeps
        // (ALSA's): the process's exit ends it instead.
        SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~Uint32(SDL_INIT_AUDIO));
    }
    bool leaveAudioToExit = false;

private:
    bool controllersStarted_ = false;
};

// The configuration a run starts with; a replay brings its own.
ReplaySetup setupFrom(const Options& o, uint64_t seed) {
    ReplaySetup s;
    s.seed = seed;
    s.width = o.width;
    s.height = o.height;
    s.fightMode = o.demo ? 3 : (o.fight == "one-player" ? 1 : (o.fight == "two-player" ? 2 : 0));
    s.aiLevel = o.aiLevel;
    s.blueAiLevel = o.blueAiLevel;
    s.weaponBlue = o.weaponBlue;
    s.weaponRed = o.weaponRed;
    s.map = o.map;
    s.healthBars = o.healthBars ? 1 : 0;
    s.rounds = int32_t(o.rounds);
    return s;
}

} // namespace

void startRun(eng::Runtime& runtime, const ReplaySetup& s) {
    if (s.fightMode == 0) {
        runtime.loadScene(content::kStartupScene);
        return;
    }
    content::FightSetup f;
    f.onePlayer = s.fightMode != 2;
    f.demo = s.fightMode == 3;
    f.aiLevel = s.aiLevel;
    f.blueAiLevel = s.blueAiLevel;
    f.weaponBlue = s.weaponBlue;
    f.weaponRed = s.weaponRed;
    f.map = s.map;
    f.healthBars = s.healthBars != 0;
    content::startFight(runtime, f);
}

int run(const Options& o, const RunHooks& hooks) {
    eng::Log::setLevel(o.verbose ? eng::LogLevel::Debug : eng::LogLevel::Info);
    // A run owns the game's statics: a second run in one process starts as the first did.
    game::resetStatics();

    Replay playback;
    const bool replaying = !o.replay.empty();
    if (replaying) {
        std::string error;
        if (!Replay::load(o.replay, playback, error)) {
            eng::logError("replay", error);
            return 2;
        }
    }
    SdlSession sdl(!o.headless);
    if (!sdl.ok) return 1;

    ReplaySetup setup = replaying ? playback.setup : setupFrom(o, o.seed ? *o.seed : std::random_device{}());
    const long long frameLimit = replaying ? (long long)playback.frames.size() : o.frames;
    const long long roundLimit = replaying ? playback.setup.rounds : o.rounds;

    eng::RuntimeOptions ro;
    ro.headless = o.headless;
    ro.screenWidth = setup.width;
    ro.screenHeight = setup.height;
    ro.seed = setup.seed;
    if (!replaying) {
        // A replay never touches the player's progress: it runs on an in-memory store.
        std::string folder = settingsFolder(o);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        ro.prefsPath = (std::filesystem::path(folder) / "settings.db").string();
        ro.devicePrefsPath = (std::filesystem::path(folder) / "device-preferences.db").string();
    }

    eng::Runtime runtime(ro);
    if (o.deviceMemoryMB >= 0) runtime.device().setTotalMemoryOverrideMB(o.deviceMemoryMB);
    // A fight reads some settings (the skin offer, the rating prompt): a replay starts from the
    // settings its recording started with.
    if (replaying) runtime.prefs().restore(playback.settings);

    SDL_Window* window = nullptr;
    std::unique_ptr<eng::Renderer> renderer;
    if (!o.headless) {
        window = SDL_CreateWindow("Ragdoll Duel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup.width,
                                  setup.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            eng::logError("app", std::string("no window: ") + SDL_GetError());
            return 1;
        }
        renderer = eng::Renderer::createForWindow(window, runtime);
    }
    if (renderer && !replaying) {
        runtime.setRenderer(renderer.get());
        runtime.setScreenSize(renderer->outputWidth(), renderer->outputHeight());
        // The scenes are built at the drawing size (larger than the window on high-DPI
        // screens); a recording starts from it.
        setup.width = runtime.screenWidth();
        setup.height = runtime.screenHeight();
    } else if (renderer) {
        runtime.setRenderer(renderer.get());   // a replay keeps its recorded screen size
    }

    // Round log, round limit and report.
    std::ofstream report;
    if (!o.report.empty()) {
        report.open(o.report, std::ios::trunc);
        if (!report) {
            eng::logError("app", "cannot write the round report " + o.report);
            return 1;
        }
    }
    long long roundsSeen = 0;
    game::RoundLog::listener = [&](const game::RoundResult& r) {
        ++roundsSeen;
        game::RoundResult out = r;
        out.seed = setup.seed;
        if (report) report << game::RoundLog::toJson(out) << '\n' << std::flush;
    };

    // Recording: every input operation lands in the frame it arrived in.
    Replay recording;
    recording.setup = setup;
    if (!o.record.empty()) recording.settings = runtime.prefs().entries();
    int32_t recordedW = setup.width, recordedH = setup.height;   // the size a replay starts with
    std::vector<eng::InputOp> frameOps;
    if (!o.record.empty()) runtime.input().recorder = [&frameOps](const eng::InputOp& op) { frameOps.push_back(op); };

    std::unique_ptr<DevKeys> demoKeys;
    if (setup.fightMode == 3) demoKeys = std::make_unique<DevKeys>();

    content::registerScenes(runtime);
    startRun(runtime, setup);

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    for (long long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        eng::Input& input = runtime.input();
        input.beginFrame();
        float dt = kHeadlessFrame;
        if (!o.headless) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) runtime.requestQuit();
                if (e.type == SDL_APP_LOWMEMORY) runtime.device().notifyLowMemory();
                if (!replaying) input.handleEvent(e, runtime.screenWidth(), runtime.screenHeight());
            }
            Uint64 now = SDL_GetPerformanceCounter();
            dt = float(double(now - last) / freq);
            last = now;
            if (dt > 0.1f) dt = 0.1f;   // a stall (window drag, breakpoint) must not explode the step count
            if (renderer && !replaying) runtime.setScreenSize(renderer->outputWidth(), renderer->outputHeight());
        }
        if (hooks.beforeFrame && !replaying) hooks.beforeFrame(frame, input, dt);
        if (replaying) {
            const ReplayFrame& f = playback.frames[size_t(frame)];
            if (uint64_t(runtime.clock().stepCount()) != f.step) {
                eng::logError("replay", "the replay left its recording at frame " + std::to_string(frame));
                return 3;
            }
            for (const eng::InputOp& op : f.ops) input.replay(op);
            input.setDeviceStick(0, f.sticks[0]);
            input.setDeviceStick(1, f.sticks[1]);
            dt = f.dt;
            if (f.screenWidth > 0) runtime.setScreenSize(f.screenWidth, f.screenHeight);
        } else if (!o.record.empty()) {
            ReplayFrame f;
            f.step = uint64_t(runtime.clock().stepCount());
            f.dt = dt;
            if (runtime.screenWidth() != recordedW || runtime.screenHeight() != recordedH) {
                recordedW = f.screenWidth = runtime.screenWidth();
                recordedH = f.screenHeight = runtime.screenHeight();
            }
            f.ops.swap(frameOps);
            f.sticks[0] = input.deviceStick(0);
            f.sticks[1] = input.deviceStick(1);
            recording.frames.push_back(std::move(f));
        }
        // The demo's developer keys run in a replay too, from the recorded keys, so that a
        // recording paused or slowed down replays step for step.
        if (demoKeys) dt = demoKeys->beginFrame(runtime, dt);
        runtime.frame(dt);
        if (demoKeys) demoKeys->endFrame(runtime);
        if (runtime.quitRequested()) break;
        const bool lastFrame = (frameLimit >= 0 && frame + 1 >= frameLimit) || (roundLimit > 0 && roundsSeen >= roundLimit);
        if (renderer && !o.headless) {
            renderer->render();
            if (lastFrame) break;   // nothing to pace after the last frame, no pads to start
            sdl.startControllers();
            // Without vertical sync the loop would spin; keep a window near 60 frames a second.
            double spent = double(SDL_GetPerformanceCounter() - last) / freq;
            if (spent < kWindowFrame) SDL_Delay(Uint32((kWindowFrame - spent) * 1000.0));
        }
        if (lastFrame) break;
    }

    const uint64_t hash = runtime.scene().physics().stateHash();
    std::printf("state hash: %016llx\n", static_cast<unsigned long long>(hash));
    std::fflush(stdout);
    int rc = 0;
    if (!o.record.empty()) {
        recording.finalHash = hash;
        std::string error;
        if (!recording.save(o.record, error)) {
            eng::logError("replay", error);
            rc = 1;
        } else {
            eng::logInfo("replay", "recorded " + std::to_string(recording.frames.size()) + " frames to " + o.record);
        }
    }
    if (replaying) {
        if (hash == playback.finalHash) {
            eng::logInfo("replay", "the replay ends in the recorded state");
        } else {
            char buf[128];
            std::snprintf(buf, sizeof buf, "the replay diverged: recorded %016llx, replayed %016llx",
                          static_cast<unsigned long long>(playback.finalHash), static_cast<unsigned long long>(hash));
            eng::logError("replay", buf);
            rc = 3;
        }
    }

    if (!o.screenshot.empty()) {
        if (!renderer) renderer = eng::Renderer::createOffscreen(setup.width, setup.height, runtime);
        if (!renderer) {
            eng::logError("app", "no renderer for the screenshot");
            return 1;
        }
        runtime.setRenderer(renderer.get());
        if (o.headless) renderer->render();
        if (!renderer->saveScreenshot(o.screenshot)) return 1;
        eng::logInfo("app", "screenshot written to " + o.screenshot);
    }
    game::RoundLog::listener = nullptr;
    runtime.setRenderer(nullptr);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (hooks.processEndsAfterRun) {
        // The exit waits on no sleeping thread of the sound system.
        runtime.audio().leaveDeviceToProcessExit();
        sdl.leaveAudioToExit = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    }
    return rc;
}

} // namespace app
