// Heap allocations per physics step of a running fight. Every malloc, calloc, realloc and
// memalign of the process is counted (the game, the standard library's operator new, Box2D,
// SDL and SQLite all allocate through them), while a recorded duel is replayed:
//   - a run of N steps and a run of 3N steps from the fight's start; their difference over 2N
//     steps is what a running fight allocates per step, the start-up cancelling out;
//   - then, step by step over the 3N-step run, the steps that allocated at all, with the scene
//     loads (a round ending reloads the fight scene) told apart from the steps of the fight.
//
//   fight_alloc [--replay FILE] [--seed S] [--steps N] [--trace K] [--load-sites K]
//
// Without --replay the demo duel is recorded first (as in fight_step). --trace prints the call
// stack of the first K allocations made in steps of the fight (not in scene loads) to stderr;
// the names read best through c++filt. --load-sites lists the K functions of the game that
// make the most allocations in the scene loads of round ends (each allocation counted once
// for every function of ours on its call stack).

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <atomic>
#include <cstring>
#include <vector>

#include "bench/tools/FightRun.h"

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
std::atomic<long long> gAllocs{0};
std::atomic<long long> gSolverAllocs{0};   // made inside b2World::Step (Box2D's own pools)
int gTraceLeft = 0;          // call stacks still to print
// --load-sites: the call stacks of the allocations of round reloads, kept raw (no allocation)
// and named after the run.
constexpr int kSiteDepth = 16;
constexpr size_t kMaxSites = 1 << 16;
struct Site {
    void* frames[kSiteDepth];
    int depth;
};
Site* gSites = nullptr;
size_t gSiteCount = 0;
bool gCollectSites = false;
bool gTracing = false;       // inside a step of the fight
thread_local bool gInTrace = false;

// The call stack of an allocation, written straight to stderr (backtrace_symbols_fd does not
// allocate; backtrace itself was primed at start-up).
void traceAllocation(size_t n) {
    if (!gTracing || gTraceLeft <= 0 || gInTrace) return;
    gInTrace = true;
    --gTraceLeft;
    char line[64];
    const int len = std::snprintf(line, sizeof line, "allocation of %zu bytes:\n", n);
    if (write(2, line, size_t(len)) < 0) gTraceLeft = 0;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    backtrace_symbols_fd(frames + 1, depth - 1, 2);
    gInTrace = false;
}
} // namespace

// The process's allocator, counted and handed on to the C library's own.
extern "C" {
void* malloc(size_t n) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    if (gCollectSites && !gInTrace && gSiteCount < kMaxSites) {
        gInTrace = true;
        Site& s = gSites[gSiteCount++];
        s.depth = backtrace(s.frames, kSiteDepth);
        gInTrace = false;
    }
    if (benchtools::SolverClock::inside) gSolverAllocs.fetch_add(1, std::memory_order_relaxed);
    traceAllocation(n);
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) {
    *out = memalign(alignment, n);
    return *out ? 0 : 12;
}
void free(void* p) { __libc_free(p); }
}

namespace benchtools {

// Allocations of the first `steps` steps of the recording from the fight's start.
long long allocationsOver(const Recording& replay, long long steps) {
    FightRun run(replay);
    const long long before = gAllocs.load();
    for (const app::ReplayFrame& f : replay.frames) {
        if (run.runtime().clock().stepCount() >= steps) break;
        if (!run.play(f)) return -1;
    }
    return gAllocs.load() - before;
}

// The run once more, collecting the call stacks of the allocations made in the scene loads
// after step `from`; then the functions of ours (named benchtools, eng, game, content, app)
// seen on most of them.
void printLoadSites(const Recording& replay, long long from, const std::vector<long long>& loadFrames, int top) {
    static Site sites[kMaxSites];
    gSites = sites;
    long long loads = 0;
    {
        FightRun run(replay);
        for (const app::ReplayFrame& f : replay.frames) {
            const long long step = run.runtime().clock().stepCount();
            if (step >= 3 * from) break;
            const bool loading = step >= from && std::find(loadFrames.begin(), loadFrames.end(), step) != loadFrames.end();
            const int before = run.runtime().scenes().loadCount();
            gCollectSites = loading;
            run.play(f);
            gCollectSites = false;
            loads += run.runtime().scenes().loadCount() != before && loading;
        }
    }
    std::map<std::string, long long> byFunction, byFirst;
    for (size_t i = 0; i < gSiteCount; ++i) {
        char** names = backtrace_symbols(sites[i].frames, sites[i].depth);
        std::set<std::string> seen;
        for (int d = 1; d < sites[i].depth; ++d) {
            std::string name = names[d];
            const size_t open = name.find('('), plus = name.find('+', open);
            if (open == std::string::npos || plus == std::string::npos || plus == open + 1) continue;
            name = name.substr(open + 1, plus - open - 1);
            int status = 0;
            char* plain = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
            if (status == 0 && plain) name = plain;
            std::free(plain);
            const bool ours = name.rfind("eng::", 0) == 0 || name.rfind("game::", 0) == 0 ||
                              name.rfind("content::", 0) == 0 || name.rfind("app::", 0) == 0;
            if (ours && seen.empty()) ++byFirst[name];
            if (ours && seen.insert(name).second) ++byFunction[name];
        }
        std::free(names);
    }
    std::vector<std::pair<long long, std::string>> rows;
    for (auto& [name, count] : byFunction) rows.emplace_back(count, name);
    std::sort(rows.rbegin(), rows.rend());
    std::printf("\n%zu allocations by malloc in %lld scene loads (their frame and the next), %.0f a load; "
                "the functions of ours on most of their call stacks:\n",
                gSiteCount, loads, double(gSiteCount) / double(std::max(1LL, loads)));
    for (int i = 0; i < top && i < int(rows.size()); ++i)
        std::printf("  %7lld  %.160s\n", rows[size_t(i)].first, rows[size_t(i)].second.c_str());
    rows.clear();
    for (auto& [name, count] : byFirst) rows.emplace_back(count, name);
    std::sort(rows.rbegin(), rows.rend());
    std::printf("the function of ours nearest to the allocation:\n");
    for (int i = 0; i < top && i < int(rows.size()); ++i)
        std::printf("  %7lld  %.160s\n", rows[size_t(i)].first, rows[size_t(i)].second.c_str());
}

} // namespace benchtools

int main(int argc, char** argv) {
    using namespace benchtools;
    std::string replayPath;
    uint64_t seed = 2024;
    long long n = 500;
    int loadSites = 0;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--replay")) replayPath = next();
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--steps")) n = std::max(1LL, std::atoll(next()));
        else if (!std::strcmp(argv[i], "--trace")) gTraceLeft = std::atoi(next());
        else if (!std::strcmp(argv[i], "--load-sites")) loadSites = std::atoi(next());
        else {
            std::fprintf(stderr, "usage: fight_alloc [--replay FILE] [--seed S] [--steps N] [--trace K] "
                                 "[--load-sites K]\n");
            return 2;
        }
    }
    eng::Log::setLevel(eng::LogLevel::Warn);
    void* prime[2];
    backtrace(prime, 2);   // loads what backtrace needs before any allocation is traced
    Recording replay;
    if (!loadOrRecord(replayPath, seed, int(3 * n + 10), replay)) return 1;
    if (replay.frames.size() < size_t(3 * n)) {
        std::fprintf(stderr, "the recording has %zu frames; %lld are needed\n", replay.frames.size(), 3 * n);
        return 1;
    }

    // A run first, so that what a run keeps for the process's life (the room of the scene
    // pieces, pictures made once) is there for both measured runs.
    allocationsOver(replay, 3 * n);
    const long long a1 = allocationsOver(replay, n), a3 = allocationsOver(replay, 3 * n);
    if (a1 < 0 || a3 < 0) {
        std::fprintf(stderr, "the run left the recording: the game differs from the one that recorded it\n");
        return 1;
    }
    std::printf("allocations: %lld over %lld steps, %lld over %lld steps: %.3f per step of a running fight\n", a1, n,
                a3, 3 * n, double(a3 - a1) / double(2 * n));

    // Step by step after the first N: which steps allocate, and whether a scene load was in them.
    FightRun run(replay);
    long long stepsWithAllocs = 0, loadSteps = 0, allocsInLoads = 0, allocsInFight = 0, allocsInSolver = 0;
    bool afterLoad = false;
    std::vector<std::pair<long long, long long>> fightAllocs;   // (step, allocations) outside loads
    std::vector<long long> loadFrames;                          // steps whose frame loaded a scene
    for (const app::ReplayFrame& f : replay.frames) {
        const long long step = run.runtime().clock().stepCount();
        if (step >= 3 * n) break;
        const int loads = run.runtime().scenes().loadCount();
        const long long before = gAllocs.load(), solverBefore = gSolverAllocs.load();
        run.play(f);
        const long long made = gAllocs.load() - before;
        // A load happens at the end of its frame; the new scene's objects start in the next
        // step. Both belong to the load, not to the fight.
        const bool loaded = run.runtime().scenes().loadCount() != loads;
        const bool loading = loaded || afterLoad;
        afterLoad = loaded;
        if (loading) loadFrames.push_back(step);
        if (step < n) continue;
        loadSteps += loaded;
        if (made == 0) continue;
        ++stepsWithAllocs;
        if (loading) {
            allocsInLoads += made;
        } else {
            allocsInFight += made;
            allocsInSolver += gSolverAllocs.load() - solverBefore;
            fightAllocs.emplace_back(step, made);
        }
    }
    std::printf("steps %lld to %lld: %lld allocated; %lld scene loads (%lld allocations with their first step), "
                "%lld allocations in %zu steps of the fight, %lld of them in Box2D's own step\n",
                n, 3 * n, stepsWithAllocs, loadSteps, allocsInLoads, allocsInFight, fightAllocs.size(),
                allocsInSolver);
    for (size_t i = 0; i < fightAllocs.size() && i < 20; ++i)
        std::printf("  step %lld: %lld\n", fightAllocs[i].first, fightAllocs[i].second);
    std::printf("rounds decided in the run: %d\n", run.rounds());

    if (loadSites > 0) {
        printLoadSites(replay, n, loadFrames, loadSites);
        return 0;
    }
    // The same run once more (it repeats exactly), tracing the allocations of the fight's steps.
    if (gTraceLeft > 0) {
        FightRun again(replay);
        for (const app::ReplayFrame& f : replay.frames) {
            const long long step = again.runtime().clock().stepCount();
            if (step >= 3 * n) break;
            gTracing = step >= n && std::find(loadFrames.begin(), loadFrames.end(), step) == loadFrames.end();
            if (gTracing) std::fprintf(stderr, "-- step %lld\n", step);
            again.play(f);
            gTracing = false;
        }
    }
    return 0;
}
