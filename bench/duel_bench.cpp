// The duel's costs: building the fight scene of a sword duel (a new round reloads it; the
// weapon selection builds the two swords), and one frame of a running two-player sword duel with swinging sticks, with
// the heap allocations it makes (a running fight should make none per physics step).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/CountingNew.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/GameStatics.h"

namespace {

struct Fight {
    eng::Runtime rt;
    Fight() {
        game::resetStatics();
        eng::Log::setLevel(eng::LogLevel::Warn);
        content::registerScenes(rt);
        content::FightSetup s;
        s.onePlayer = false;
        s.weaponBlue = s.weaponRed = 1;
        s.map = 0;
        s.healthBars = true;
        content::startFight(rt, s);
        for (int i = 0; i < 2; ++i) rt.frame(0.02f);
    }
    ~Fight() { game::resetStatics(); }
};

void BM_FightSceneLoad(benchmark::State& state) {
    Fight f;
    for (auto _ : state) {
        f.rt.loadScene(content::kFightScene);
        f.rt.step();   // the bootstrap and the weapon selection run before the first step
    }
    state.counters["objects"] = double(f.rt.scene().objectCount());
}

void BM_SwordDuelFrame(benchmark::State& state) {
    Fight f;
    for (int i = 0; i < 120; ++i) f.rt.frame(0.02f);   // past the opening
    long long frame = 0;
    long long allocations = 0, frames = 0, reloads = 0;
    int sinceLoad = 2;
    for (auto _ : state) {
        // Both sticks sweep back and forth, and are let go now and then (power hits).
        float x = (frame / 40) % 2 == 0 ? 1.0f : -1.0f;
        bool held = frame % 90 < 80;
        f.rt.input().setDeviceStick(0, {{x, 0.4f}, held});
        f.rt.input().setDeviceStick(1, {{-x, 0.2f}, held});
        long long before = benchsupport::allocations();
        int loads = f.rt.scenes().loadCount();
        f.rt.frame(0.02f);
        // The frame that reloads the scene for the next round, and the next one (the bootstrap
        // builds the arena and selects the weapons), are not a running fight.
        if (f.rt.scenes().loadCount() != loads) {
            ++reloads;
            sinceLoad = 0;
        } else if (++sinceLoad > 1) {
            allocations += benchsupport::allocations() - before;
            ++frames;
        }
        ++frame;
    }
    state.counters["allocs/frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["reloads"] = double(reloads);
}

} // namespace

BENCHMARK(BM_FightSceneLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwordDuelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
