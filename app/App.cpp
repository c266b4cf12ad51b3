#include "app/App.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/DevKeys.h"
#include "app/OutputFile.h"
#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayViewer.h"
#include "app/Screenshot.h"
#include "app/Script.h"
#include "app/Signals.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/GameStatics.h"
#include "game/match/InstantReplay.h"
#include "game/ads/AdsContext.h"
#include "game/analytics/RamInfo.h"
#include "game/match/RoundLog.h"
#include "services/Services.h"
#include "services/ads/AdScript.h"
#include "services/common/JsonInput.h"
#include "services/consent/ConsentScript.h"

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
        // SIGINT and SIGTERM are the run's own (StopSignals), in a window as headless.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    s.fightMode = o.demo ? 3 : (o.fight == "two-player" ? 2 : (o.fight.empty() ? 0 : 1));
    const char* const modes[] = {"", "survival", "story", "tournament", "online", "practice"};
    for (uint8_t m = 1; m < 6; ++m)
        if (o.fight == modes[m]) s.mode = m;
    s.practiceWeapon = o.practiceWeapon;
    s.practiceOpponent = o.practiceOpponent;
    s.level = o.level;
    s.aiLevel = o.aiLevel;
    s.blueAiLevel = o.blueAiLevel;
    s.weaponBlue = o.weaponBlue;
    s.weaponRed = o.weaponRed;
    s.map = o.map;
    s.healthBars = o.healthBars ? 1 : 0;
    s.rounds = o.rounds;
    // Instant replays hold a round end for seconds: on where a player watches a fight, never
    // in a headless test, tool or soak, nor in the demo, unless asked.
    s.instantReplay = (o.instantReplay ? *o.instantReplay : !o.headless && !o.demo) ? 1 : 0;
    return s;
}

// The files a run writes, opened before it starts: a path that cannot be written is refused
// before anything ran, and a failed write never truncates what was there (see OutputFile).
struct RunFiles {
    OutputFile report{"the round report"};
    OutputFile recording{"the recording"};
    OutputFile screenshot{"the screenshot"};
    OutputFile analytics{"the analytics log"};

    bool open(const Options& o, std::string& error) {
        return (o.report.empty() || report.open(o.report, error)) &&
               (o.record.empty() || recording.open(o.record, error)) &&
               (o.screenshot.empty() || screenshot.open(o.screenshot, error)) &&
               (o.analyticsLog.empty() || analytics.open(o.analyticsLog, error));
    }
};

// The script of a run, read and checked before it starts; false with one line when it cannot be.
bool loadScript(const Options& o, std::unique_ptr<ScriptPlayer>& player, std::string& error) {
    if (o.script.empty()) return true;
    Script script;
    if (!Script::load(o.script, script, error) || (o.frames >= 0 && !script.fitsIn(o.frames, error))) return false;
    player = std::make_unique<ScriptPlayer>(std::move(script));
    return true;
}

// ---- the outside services

// Whether a run from these options talks to the outside services' stand-ins: a run from the
// splash does in a window; headless (tests, tools) only when an option asks for them. The demo
// and a quick fight never do.
bool wantsServices(const Options& o, const ReplaySetup& s) {
    return s.fightMode == 0 && (!o.headless || o.asksForServices());
}

// The scripts of the services, read and checked before the run starts, into the setup (a
// recording keeps them as they were read). False with the one line that refuses the run.
bool readServiceScripts(const Options& o, bool recording, ReplayOutside& s, std::string& error) {
    s.noAds = o.noAds ? 1 : 0;
    if (!o.ads.empty()) {
        auto text = services::readInputText(o.ads, "ads script");
        if (!text) return error = text.error(), false;
        if (auto check = services::AdsScript::parse(text.value(), o.ads); !check) return error = check.error(), false;
        s.hasAdsScript = 1;
        s.adsScriptName = o.ads;
        s.adsScript = std::move(text).value();
    }
    if (!o.consent.empty()) {
        auto text = services::readInputText(o.consent, "consent script");
        if (!text) return error = text.error(), false;
        if (auto check = services::ConsentScript::parse(text.value(), o.consent); !check)
            return error = check.error(), false;
        s.hasConsentScript = 1;
        s.consentScriptName = o.consent;
        s.consentScript = std::move(text).value();
    }
    // A recorded run reads its remote configuration once, now, and keeps what it read.
    if (recording && !o.remoteConfig.empty()) {
        const services::RemoteSource pinned = services::RemoteSource::file(o.remoteConfig).pinnedNow();
        s.remoteKind = pinned.text() ? 1 : 2;
        s.remoteName = o.remoteConfig;
        s.remoteText = pinned.text() ? *pinned.text() : pinned.error();
    }
    return true;
}

// The services as the setup (and, for a run that reads its remote file afresh, the options)
// say.
services::Result<std::unique_ptr<services::Services>> makeServices(const ReplayOutside& s, const Options& o,
                                                                    bool pinnedRemote, eng::Runtime& runtime) {
    services::ServiceOptions so;
    so.noAds = s.noAds != 0;
    so.adsScript = s.adsScriptName;
    if (s.hasAdsScript) so.adsScriptText = s.adsScript;
    so.consentScript = s.consentScriptName;
    if (s.hasConsentScript) so.consentScriptText = s.consentScript;
    if (pinnedRemote) {
        if (s.remoteKind == 1) so.remoteSource = services::RemoteSource::pinned(s.remoteName, s.remoteText);
        else if (s.remoteKind == 2)
            so.remoteSource = services::RemoteSource::pinned(s.remoteName, services::Result<std::string>::failure(s.remoteText));
        else so.remoteSource = services::RemoteSource();
    } else {
        so.remoteConfig = o.remoteConfig;
    }
    eng::Device& device = runtime.device();
    return services::Services::create(so, runtime.devicePrefs(), services::deviceClock(device),
                                      [&device] { return device.internetReachable(); });
}

// The device as the services' run sees it: its clock starts at --now, else at the machine's
// time, and runs on with the run's own time (headless runs as fast as they can: their clock
// keeps pace with the game; a replay starts it where its recording did); a recording and its
// replay also see one available-memory figure, the one the recording started with.
void startServiceDevice(eng::Runtime& runtime, const Options& o, bool replaying, bool recording, ReplayOutside& s) {
    eng::Device& device = runtime.device();
    if (!replaying) {
        s.clockStarted = 1;
        s.clockStart = o.now ? *o.now : device.nowSeconds();
        if (recording) s.availableMemoryMB = int32_t(game::RamInfo::GetAvailableRam(device));
    }
    if (s.clockStarted) device.startClockAt(s.clockStart);
    if (s.availableMemoryMB >= 0) device.pinAvailableMemoryMB(s.availableMemoryMB);
}

} // namespace

void startRun(eng::Runtime& runtime, const ReplaySetup& s) {
    // The device as the run saw it (a replay on another device sees the recorded one).
    if (s.deviceMemoryMB >= 0) runtime.device().setTotalMemoryOverrideMB(s.deviceMemoryMB);
    runtime.device().setInternetReachable(s.networkReachable != 0);
    game::InstantReplay::enabledForRun = s.instantReplay != 0;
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
    f.mode = content::FightMode(s.mode);
    f.level = s.level;
    f.practiceWeapon = s.practiceWeapon;
    f.practiceOpponent = s.practiceOpponent;
    content::startFight(runtime, f);
}

int run(const Options& o, const RunHooks& hooks) {
    eng::Log::setLevel(o.verbose ? eng::LogLevel::Debug : eng::LogLevel::Info);
    // A run owns the game's statics: a second run in one process starts as the first did.
    game::resetStatics();
    // SIGTERM and SIGINT end the run after the frame in progress, as its last frame would.
    StopSignals signals;

    ReplayPlayer player;
    const bool replaying = !o.replay.empty();
    if (replaying) {
        std::string error;
        if (!player.load(o.replay, error)) {
            eng::logError("replay", error);
            return 2;
        }
    }
    const Replay& playback = player.replay();
    std::unique_ptr<ScriptPlayer> script;
    RunFiles files;
    {
        std::string error;
        if (!loadScript(o, script, error)) {
            eng::logError("script", error);
            return 2;
        }
        if (!files.open(o, error)) {
            eng::logError("app", error);
            return 2;
        }
    }
    // The outside services' part of the setup: their scripts are read and checked now, a bad
    // one refuses the run before it starts.
    ReplayOutside outsideSetup = replaying ? playback.setup.outside : ReplayOutside{};
    if (!replaying && wantsServices(o, setupFrom(o, 0))) {
        outsideSetup.on = 1;
        std::string error;
        if (!readServiceScripts(o, !o.record.empty(), outsideSetup, error)) {
            eng::logError("app", error);
            return 2;
        }
    }
    SdlSession sdl(!o.headless);
    if (!sdl.ok) return 1;
    // Watching a replay is a loop of its own: the run is the watch's, the window the viewer's.
    if (o.watch) return watchReplay(o, playback, script.get(), files.screenshot);

    ReplaySetup setup = replaying ? playback.setup : setupFrom(o, o.seed ? *o.seed : std::random_device{}());
    setup.outside = outsideSetup;
    const long long frameLimit = replaying ? (long long)playback.frameCount() : o.frames;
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

    // Outlives the runtime: the run's components let go of the services as they are destroyed,
    // and then the game's link to them goes, whichever way the run ends.
    std::unique_ptr<services::Services> outside;
    struct UnlinkServices {
        ~UnlinkServices() { game::ServiceLink::services = nullptr; }
    } unlink;
    eng::Runtime runtime(ro);
    if (!replaying) {
        // The device as this run sees it goes into its recording.
        if (o.deviceMemoryMB >= 0) runtime.device().setTotalMemoryOverrideMB(o.deviceMemoryMB);
        runtime.device().setInternetReachable(!o.offline);
        setup.deviceMemoryMB = runtime.device().totalMemoryMB();
        setup.networkReachable = runtime.device().internetReachable() ? 1 : 0;
    }
    if (setup.outside.on) {
        startServiceDevice(runtime, o, replaying, !o.record.empty(), setup.outside);
        auto made = makeServices(setup.outside, o, replaying || !o.record.empty(), runtime);
        if (!made) {
            eng::logError("app", made.error());
            return 2;
        }
        outside = std::move(made).value();
        if (files.analytics.isOpen())
            outside->analytics().log().setLineSink([&files](const std::string& line) {
                return files.analytics.write(line) && files.analytics.flush();
            });
        game::ServiceLink::services = outside.get();
    }
    // A fight reads some settings (the skin offer, the rating prompt): a replay starts from the
    // settings its recording started with.
    if (replaying) ReplayPlayer::startStores(runtime, playback);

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

    // Recording: every input operation lands in the frame it arrived in. A run the recording
    // could not hold is refused before it starts.
    std::unique_ptr<ReplayRecorder> recorder;
    if (!o.record.empty()) {
        recorder = std::make_unique<ReplayRecorder>(runtime, setup);
        if (!recorder->error().empty()) {
            eng::logError("replay", "cannot record to " + o.record + ": " + recorder->error());
            return 2;
        }
    }

    // Round log, round limit and report (each line handed on at once: a pipe sees it as it comes).
    long long roundsSeen = 0;
    game::RoundLog::listener = [&](const game::RoundResult& r) {
        ++roundsSeen;
        game::RoundResult out = r;
        out.seed = setup.seed;
        if (files.report.isOpen()) files.report.write(game::RoundLog::toJson(out) + '\n') && files.report.flush();
    };
    // A headless script that takes screenshots draws offscreen at those frames.
    if (script && script->hasScreenshots() && !renderer)
        renderer = eng::Renderer::createOffscreen(setup.width, setup.height, runtime);

    std::unique_ptr<DevKeys> demoKeys;
    if (setup.fightMode == 3) demoKeys = std::make_unique<DevKeys>();

    content::registerScenes(runtime);
    startRun(runtime, setup);

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    int rc = 0;
    long long framesRun = 0;
    for (long long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        eng::Input& input = runtime.input();
        input.beginFrame();
        float dt = kHeadlessFrame;
        bool lowMemory = false;   // a replay has its recorded notices instead
        if (!o.headless) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) runtime.requestQuit();
                if (replaying) continue;
                if (e.type == SDL_APP_LOWMEMORY) {
                    runtime.device().notifyLowMemory();
                    lowMemory = true;
                }
                // The window's focus (on phones: the app sent to the background and back).
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.device().notifyFocus(false);
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.device().notifyFocus(true);
                if (e.type == SDL_APP_WILLENTERBACKGROUND) runtime.device().notifyFocus(false);
                if (e.type == SDL_APP_DIDENTERFOREGROUND) runtime.device().notifyFocus(true);
                input.handleEvent(e, runtime.screenWidth(), runtime.screenHeight());
            }
            Uint64 now = SDL_GetPerformanceCounter();
            dt = float(double(now - last) / freq);
            last = now;
            if (dt > 0.1f) dt = 0.1f;   // a stall (window drag, breakpoint) must not explode the step count
            if (renderer && !replaying) runtime.setScreenSize(renderer->outputWidth(), renderer->outputHeight());
        }
        if (script) {
            std::string error;
            if (!script->beforeFrame(frame, runtime, error)) {
                eng::logError("script", error);
                rc = 1;
                break;
            }
        }
        if (hooks.beforeFrame && !replaying) hooks.beforeFrame(frame, input, dt);
        if (replaying) {
            std::string error;
            if (!player.frame(runtime, frame, dt, error)) {
                eng::logError("replay", error);
                rc = 3;
                break;
            }
        } else if (recorder) {
            recorder->frame(dt, lowMemory);
        }
        // The demo's developer keys run in a replay too, from the recorded keys, so that a
        // recording paused or slowed down replays step for step.
        if (demoKeys) dt = demoKeys->beginFrame(runtime, dt);
        runtime.frame(dt);
        if (demoKeys) demoKeys->endFrame(runtime);
        framesRun = frame + 1;
        if (runtime.quitRequested()) break;
        const bool lastFrame = (frameLimit >= 0 && frame + 1 >= frameLimit) || (roundLimit > 0 && roundsSeen >= roundLimit);
        if (renderer && !o.headless) {
            renderer->render();
            if (!lastFrame) {   // nothing to pace after the last frame, no pads to start
                sdl.startControllers();
                // Without vertical sync the loop would spin; keep a window near 60 frames a second.
                double spent = double(SDL_GetPerformanceCounter() - last) / freq;
                if (spent < kWindowFrame) SDL_Delay(Uint32((kWindowFrame - spent) * 1000.0));
            }
        }
        if (script) {
            std::string error;
            if (!script->afterFrame(frame, runtime, renderer.get(), o.headless, error)) {
                eng::logError("script", error);
                rc = 1;
                break;
            }
            if (runtime.quitRequested()) break;
        }
        if (StopSignals::received()) break;
        if (lastFrame) break;
    }
    const int stoppedBy = StopSignals::received();
    if (stoppedBy) {
        eng::logInfo("app", std::string("stopped by ") + (stoppedBy == SIGINT ? "SIGINT" : "SIGTERM") +
                                " after frame " + std::to_string(framesRun));
    }

    const uint64_t hash = runStateHash(runtime);
    std::printf("state hash: %016llx\n", static_cast<unsigned long long>(hash));
    std::fflush(stdout);
    if (recorder) {
        std::string error;
        if (!recorder->finish(files.recording, hash, error)) {
            if (!files.recording.failed()) eng::logError("replay", error);   // the file said why itself
            rc = 1;
        } else {
            eng::logInfo("replay", "recorded " + std::to_string(recorder->replay().frameCount()) + " frames to " +
                                       o.record);
        }
        recorder.reset();
    }
    if (replaying && stoppedBy) {
        eng::logInfo("replay", "the replay was stopped at frame " + std::to_string(framesRun) + " of " +
                                   std::to_string(playback.frameCount()) + ": its end was not checked");
    } else if (replaying && rc == 0) {
        std::string line;
        if (player.endsAsRecorded(hash, line)) {
            eng::logInfo("replay", line);
        } else {
            eng::logError("replay", line);
            rc = 3;
        }
    }

    if (!o.screenshot.empty()) {
        if (!renderer) renderer = eng::Renderer::createOffscreen(setup.width, setup.height, runtime);
        if (!renderer) {
            eng::logError("app", "no renderer for the screenshot");
            rc = 1;
        } else {
            runtime.setRenderer(renderer.get());
            if (writeScreenshot(*renderer, files.screenshot, o.headless)) {
                eng::logInfo("app", "screenshot written to " + o.screenshot);
            } else {
                rc = 1;
            }
        }
    }
    if (files.report.isOpen() && !files.report.commit()) rc = 1;
    if (files.report.failed()) rc = 1;
    if (outside) outside->analytics().log().setLineSink(nullptr);
    if (files.analytics.isOpen() && !files.analytics.commit()) rc = 1;
    if (files.analytics.failed()) rc = 1;
    game::RoundLog::listener = nullptr;
    runtime.setRenderer(nullptr);
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    // A stopped run that did all it had to reports the signal, as a shell expects.
    if (rc == 0 && stoppedBy) rc = StopSignals::exitCode(stoppedBy);
    if (hooks.processEndsAfterRun) {
        // The exit waits on no sleeping thread of the sound system.
        runtime.audio().leaveDeviceToProcessExit();
        sdl.leaveAudioToExit = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    }
    return rc;
}

} // namespace app
