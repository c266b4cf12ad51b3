// The weapons no catalogue row uses (the whip, the two-player sword, the boomerang) in a running
// fight: one frame of an AI-vs-AI duel with the weapon on both sides, its cost and the heap
// allocations it makes (a running fight should make none per physics step; the frame that decides a
// round, the round's reload and the building of the weapons by name after it are not a running
// fight), and how often the weapon's power (the whip's crack, the two-player sword's dash, the
// boomerang's throw) happens.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/CountingNew.h"
#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameStatics.h"
#include "game/match/RoundLog.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/melee/WhipCrack.h"

namespace {

struct Duel {
    eng::Runtime rt;
    const char* weapon;
    explicit Duel(const char* name) : weapon(name) {
        game::resetStatics();
        eng::Log::setLevel(eng::LogLevel::Warn);
        content::registerScenes(rt);
        content::FightSetup s;
        s.demo = true;
        s.aiLevel = s.blueAiLevel = 6;
        s.map = 0;
        content::startFight(rt, s);
        for (int i = 0; i < 2; ++i) rt.frame(0.02f);
        arm();
    }
    ~Duel() { game::resetStatics(); }
    // Both sides take the weapon by name in place of their row's (again after every reload).
    void arm() {
        auto* m = rt.scene().findObjectOfType<game::WeaponManager>(true);
        if (!m || !m->buildComponent) return;
        for (bool red : {false, true}) {
            if (eng::SceneObject* row = red ? m->Sword2 : m->Sword1) row->setActive(false);
            for (eng::SceneObject* o : m->buildComponent(*m, weapon, red)) o->setActive(true);
        }
    }
};

// Powers of both sides in the rounds decided so far: the dashes the round log counts, and the
// whip's cracks (which are no power move of the log's).
long long powersOf(eng::Scene& scene, const game::SideTally& blue, const game::SideTally& red) {
    long long n = blue.powers + red.powers;
    for (const game::WhipCrack* c : scene.findObjectsOfType<game::WhipCrack>(true)) n += c->cracks;
    return n;
}

void runDuel(benchmark::State& state, const char* weapon) {
    Duel d(weapon);
    long long allocations = 0, frames = 0, reloads = 0, powers = 0, rounds = 0;
    game::RoundLog::listener = [&](const game::RoundResult& r) {
        powers += powersOf(d.rt.scene(), r.blue, r.red);
        ++rounds;
    };
    int sinceLoad = 1;   // the weapons' start hooks run in the next frame
    for (auto _ : state) {
        const long long before = benchsupport::allocations(), roundsBefore = rounds;
        const int loads = d.rt.scenes().loadCount();
        d.rt.frame(0.02f);
        if (d.rt.scenes().loadCount() != loads) {
            ++reloads;
            sinceLoad = 0;
            continue;
        }
        if (sinceLoad == 0) d.arm();   // the reloaded fight's first frame selected its rows
        // The frame that decides a round (its result text, its records) is no running fight either.
        if (++sinceLoad > 2 && rounds == roundsBefore) {
            allocations += benchsupport::allocations() - before;
            ++frames;
        }
    }
    game::RoundLog::listener = nullptr;
    state.counters["allocs/frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["reloads"] = double(reloads);
    state.counters["rounds"] = double(rounds);
    state.counters["powers/round"] = rounds ? double(powers) / double(rounds) : 0.0;
}

void BM_WhipDuelFrame(benchmark::State& state) { runDuel(state, "whip"); }
void BM_TwoPlayerSwordDuelFrame(benchmark::State& state) { runDuel(state, "two-player-sword"); }
void BM_BoomerangDuelFrame(benchmark::State& state) { runDuel(state, "boomerang"); }

} // namespace

BENCHMARK(BM_WhipDuelFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_TwoPlayerSwordDuelFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_BoomerangDuelFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK_MAIN();
