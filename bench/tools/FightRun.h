#pragma once
// A duel replayed in-process frame by frame, exactly as the program plays a recording back
// headless (same runtime options, same scene start, same per-frame input feed), for the
// performance tools and benchmarks. A recording comes from a file made by
// `duel --headless --demo ... --record FILE`, or is made here by playing the demo duel
// (the AI on both sides) for a number of frames.
//
// The solver's own share is timed by wrapping Box2D's b2World::Step at link time
// (`-Wl,--wrap=_ZN7b2World4StepEfii`, set in bench/CMakeLists.txt for every tool and
// benchmark): the game calls the wrapper, which times the real step. Nothing in the game
// changes for it.

#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/DevKeys.h"
#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/GameStatics.h"
#include "game/match/RoundLog.h"

namespace benchtools {

// Time spent inside b2World::Step and the number of calls, since the last reset.
struct SolverClock {
    static inline int64_t nanos = 0;
    static inline int64_t calls = 0;
    static inline bool inside = false;   // within b2World::Step now
    // Called before each step, outside its time (fight_bare steps its mirror world there).
    static inline void (*beforeStep)(b2World*, float, int, int) = nullptr;
    static void reset() { nanos = calls = 0; }
};

} // namespace benchtools

extern "C" void __real__ZN7b2World4StepEfii(b2World* world, float dt, int velocityIterations,
                                            int positionIterations);
extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float dt, int velocityIterations,
                                            int positionIterations);
// Defined here, not inline: the linker must find it in every program that includes this header
// (each is one source file).
extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float dt, int velocityIterations,
                                                   int positionIterations) {
    if (benchtools::SolverClock::beforeStep)
        benchtools::SolverClock::beforeStep(world, dt, velocityIterations, positionIterations);
    const auto t0 = std::chrono::steady_clock::now();
    benchtools::SolverClock::inside = true;
    __real__ZN7b2World4StepEfii(world, dt, velocityIterations, positionIterations);
    benchtools::SolverClock::inside = false;
    benchtools::SolverClock::nanos +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
    ++benchtools::SolverClock::calls;
}

namespace benchtools {

inline double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The demo duel's configuration: the AI on both sides.
inline app::ReplaySetup demoSetup(uint64_t seed, int blueLevel = 5, int redLevel = 5, int weaponBlue = 1,
                                  int weaponRed = 1, int map = 21) {
    app::ReplaySetup s;
    s.seed = seed;
    s.fightMode = 3;
    s.blueAiLevel = blueLevel;
    s.aiLevel = redLevel;
    s.weaponBlue = weaponBlue;
    s.weaponRed = weaponRed;
    s.map = map;
    s.healthBars = 1;
    return s;
}

// A recording with its frames laid out one by one, for the tools that index and time them.
struct Recording : app::Replay {
    std::vector<app::ReplayFrame> frames;
};

class FightRun {
public:
    // Starts the run of `setup` as the program does. With `render`, every frame is also drawn
    // into a software target of the setup's size. `recording`, when given, holds the stores
    // the run starts from (a fight reads some of them).
    explicit FightRun(const app::ReplaySetup& setup, bool render = false, const app::Replay* recording = nullptr)
        : setup_(setup) {
        game::resetStatics();
        eng::RuntimeOptions ro;
        ro.headless = true;
        ro.screenWidth = setup.width;
        ro.screenHeight = setup.height;
        ro.seed = setup.seed;   // settings in memory, as a replay runs
        rt_ = std::make_unique<eng::Runtime>(ro);
        if (recording) app::ReplayPlayer::startStores(*rt_, *recording);
        if (setup.fightMode == 3) demoKeys_ = std::make_unique<app::DevKeys>();
        if (render) {
            renderer_ = eng::Renderer::createOffscreen(setup.width, setup.height, *rt_);
            rt_->setRenderer(renderer_.get());
        }
        game::RoundLog::listener = [this](const game::RoundResult& r) {
            ++rounds_;
            lastRoundSteps_ = r.steps;
        };
        content::registerScenes(*rt_);
        app::startRun(*rt_, setup);
    }
    // The run of a recording: its configuration and the settings it started with.
    explicit FightRun(const app::Replay& replay, bool render = false) : FightRun(replay.setup, render, &replay) {}
    ~FightRun() {
        game::RoundLog::listener = nullptr;
        rt_->setRenderer(nullptr);
        renderer_.reset();
        rt_.reset();
        game::resetStatics();
    }
    FightRun(const FightRun&) = delete;
    FightRun& operator=(const FightRun&) = delete;

    // One frame of a recording: its input, the runtime's frame, then drawing when asked.
    // False when the run has left the recording (a different build of the game).
    bool play(const app::ReplayFrame& f) {
        eng::Input& input = rt_->input();
        input.beginFrame();
        if (uint64_t(rt_->clock().stepCount()) != f.step) return false;
        app::ReplayPlayer::feed(*rt_, f);
        runFrame(f.dt);
        if (renderer_) renderer_->render();
        return true;
    }
    // The runtime's frame as the program runs it (the demo's developer keys around it).
    void runFrame(float dt) {
        if (demoKeys_) dt = demoKeys_->beginFrame(*rt_, dt);
        rt_->frame(dt);
        if (demoKeys_) demoKeys_->endFrame(*rt_);
    }
    // One frame of the live demo, recorded into `out` as the program's --record does.
    void playAndRecord(Recording& out) {
        eng::Input& input = rt_->input();
        input.beginFrame();
        app::ReplayFrame f;
        f.step = uint64_t(rt_->clock().stepCount());
        f.dt = eng::Clock::kFixedDelta;
        f.sticks[0] = input.deviceStick(0);
        f.sticks[1] = input.deviceStick(1);
        std::string error;
        out.append(f, error);
        out.frames.push_back(f);
        runFrame(f.dt);
        if (renderer_) renderer_->render();
    }

    eng::Runtime& runtime() { return *rt_; }
    eng::Renderer* renderer() { return renderer_.get(); }
    uint64_t stateHash() { return app::runStateHash(*rt_); }
    int rounds() const { return rounds_; }
    long long lastRoundSteps() const { return lastRoundSteps_; }

private:
    app::ReplaySetup setup_;
    std::unique_ptr<eng::Runtime> rt_;
    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<app::DevKeys> demoKeys_;
    int rounds_ = 0;
    long long lastRoundSteps_ = 0;
};

// A recording of the demo duel: `frames` headless frames of one physics step each.
inline Recording recordDemo(const app::ReplaySetup& setup, int frames) {
    Recording r;
    r.setup = setup;
    FightRun run(setup);
    r.settings = run.runtime().prefs().entries();
    r.devicePreferences = run.runtime().devicePrefs().entries();
    for (int i = 0; i < frames; ++i) run.playAndRecord(r);
    r.finalHash = run.stateHash();
    return r;
}

// The recording named by `path`, or (empty path) the demo duel recorded here.
inline bool loadOrRecord(const std::string& path, uint64_t seed, int frames, Recording& out) {
    if (path.empty()) {
        out = recordDemo(demoSetup(seed), frames);
        return true;
    }
    std::string error;
    if (!app::Replay::load(path, out, error)) {
        std::fprintf(stderr, "cannot read the recording %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    out.frames = out.frameList();
    return true;
}

} // namespace benchtools
