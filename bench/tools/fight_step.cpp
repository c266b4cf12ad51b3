// Cost of a fight step: a recorded AI-vs-AI duel replayed headless, as the program plays a
// recording back, several times over. Per run: physics steps per second, the time of every
// step (median, p99 and their ratio: the jitter), and the time inside Box2D's own
// b2World::Step, so that the game's whole step can be set against the bare solver's in the
// same run. Every run must end in the recorded state (same build, same duel).
//
//   fight_step [--replay FILE] [--seed S] [--frames N] [--runs R]
//
// Without --replay the demo duel (AI level 5 on both sides, swords, a random arena from the
// seed) is recorded first, 4,500 frames (90 s) by default. For instruction counts run one
// pass under callgrind, collecting only the replay:
//   valgrind --tool=callgrind --toggle-collect='benchtools::replayFrames*' fight_step --runs 1

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/tools/FightRun.h"

namespace benchtools {

struct RunFigures {
    double seconds = 0;
    long long steps = 0;
    double solverSeconds = 0;
    std::vector<double> stepMicros;   // frames that ran one or more steps, per step
    bool inRecording = true;
    uint64_t hash = 0;
    int rounds = 0;
};

// The measured part: every frame of the recording. Kept out of line so that callgrind can
// collect exactly this function.
[[gnu::noinline]] void replayFrames(FightRun& run, const app::Replay& replay, RunFigures& out) {
    out.stepMicros.reserve(replay.frames.size());
    const long long firstStep = run.runtime().clock().stepCount();
    const auto start = std::chrono::steady_clock::now();
    for (const app::ReplayFrame& f : replay.frames) {
        const long long before = run.runtime().clock().stepCount();
        const auto t0 = std::chrono::steady_clock::now();
        if (!run.play(f)) {
            out.inRecording = false;
            break;
        }
        const double us = secondsSince(t0) * 1e6;
        const long long steps = run.runtime().clock().stepCount() - before;
        if (steps > 0) out.stepMicros.push_back(us / double(steps));
    }
    out.seconds = secondsSince(start);
    out.steps = run.runtime().clock().stepCount() - firstStep;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

} // namespace benchtools

int main(int argc, char** argv) {
    using namespace benchtools;
    std::string replayPath;
    uint64_t seed = 2024;
    int frames = 4500, runs = 7;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--replay")) replayPath = next();
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(next());
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(next()));
        else {
            std::fprintf(stderr, "usage: fight_step [--replay FILE] [--seed S] [--frames N] [--runs R]\n");
            return 2;
        }
    }
    eng::Log::setLevel(eng::LogLevel::Warn);
    app::Replay replay;
    if (!loadOrRecord(replayPath, seed, frames, replay)) return 1;

    std::vector<double> stepsPerSecond, medians, p99s, jitters, ratios, solverShares;
    int rounds = 0;
    long long steps = 0;
    for (int r = 0; r < runs; ++r) {
        FightRun run(replay.setup);
        SolverClock::reset();
        RunFigures f;
        replayFrames(run, replay, f);
        f.solverSeconds = double(SolverClock::nanos) * 1e-9;
        if (!f.inRecording || run.stateHash() != replay.finalHash) {
            std::fprintf(stderr, "run %d left the recording: the game differs from the one that recorded it\n", r);
            return 1;
        }
        rounds = run.rounds();
        steps = f.steps;
        const double med = median(f.stepMicros), p99 = percentile(f.stepMicros, 0.99);
        stepsPerSecond.push_back(double(f.steps) / f.seconds);
        medians.push_back(med);
        p99s.push_back(p99);
        jitters.push_back(p99 / med);
        ratios.push_back(f.seconds / f.solverSeconds);
        solverShares.push_back(f.solverSeconds / f.seconds);
        std::printf("run %d: %lld steps in %.3f s = %.0f steps/s; step median %.1f us, p99 %.1f us; "
                    "solver %.3f s (game / solver %.2f)\n",
                    r, f.steps, f.seconds, stepsPerSecond.back(), med, p99, f.solverSeconds, ratios.back());
    }
    std::printf("\nduel: %zu frames, %lld steps, %d rounds decided, final state %016llx\n", replay.frames.size(), steps,
                rounds, static_cast<unsigned long long>(replay.finalHash));
    std::printf("medians of %d runs:\n", runs);
    std::printf("  steps per second      %.0f\n", median(stepsPerSecond));
    std::printf("  step time median      %.1f us\n", median(medians));
    std::printf("  step time p99         %.1f us (p99 / median %.2f)\n", median(p99s), median(jitters));
    std::printf("  full game / solver    %.2f (solver %.0f %% of the step)\n", median(ratios),
                100 * median(solverShares));
    return 0;
}
