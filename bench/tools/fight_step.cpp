// Cost of a fight step: a recorded AI-vs-AI duel replayed headless, as the program plays a
// recording back, several times over. Per run: physics steps per second, the time of every
// step (median, p99 and their ratio: the jitter), and the time inside Box2D's own
// b2World::Step, so that the game's whole step can be set against the bare solver's in the
// same run. Every run must end in the recorded state (same build, same duel).
//
//   fight_step [--replay FILE] [--seed S] [--frames N] [--runs R] [--slowest K]
//
// --slowest lists the K slowest steps of the last run (scene loads aside) with the contacts
// and awake bodies of the world at that moment.
// Without --replay the demo duel (AI level 5 on both sides, swords, a random arena from the
// seed) is recorded first, 4,500 frames (90 s) by default. For instruction counts run one
// pass under callgrind, collecting only the replay:
//   valgrind --tool=callgrind --toggle-collect='benchtools::replayFrames*' fight_step --runs 1
// or only the frames of the running fight (scene loads and their first step aside):
//   valgrind --tool=callgrind --toggle-collect='benchtools::runningFightFrame*' fight_step --fight-frames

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
    std::vector<double> fightMicros;  // the same without scene loads and the step after each
    std::vector<double> fightSolverMicros;   // of which inside b2World::Step
    struct Slow {
        long long step;
        double micros, solverMicros;
        int contacts, touching, awake;
    };
    std::vector<Slow> steps_;   // every fight step, for --slowest
    bool inRecording = true;
    bool keepSteps = false;
    uint64_t hash = 0;
    int rounds = 0;
};

// The measured part: every frame of the recording. Kept out of line so that callgrind can
// collect exactly this function.
[[gnu::noinline]] void replayFrames(FightRun& run, const Recording& replay, RunFigures& out) {
    out.stepMicros.reserve(replay.frames.size());
    out.fightMicros.reserve(replay.frames.size());
    const long long firstStep = run.runtime().clock().stepCount();
    bool afterLoad = false;
    const auto start = std::chrono::steady_clock::now();
    for (const app::ReplayFrame& f : replay.frames) {
        const long long before = run.runtime().clock().stepCount();
        const int loads = run.runtime().scenes().loadCount();
        const int64_t solverBefore = SolverClock::nanos;
        const auto t0 = std::chrono::steady_clock::now();
        if (!run.play(f)) {
            out.inRecording = false;
            break;
        }
        const double us = secondsSince(t0) * 1e6;
        const long long steps = run.runtime().clock().stepCount() - before;
        // A round's end reloads the fight scene at the end of a frame; its objects start in
        // the next step. Those frames are the load's, not the running fight's.
        const bool loaded = run.runtime().scenes().loadCount() != loads;
        if (steps > 0) {
            out.stepMicros.push_back(us / double(steps));
            if (!loaded && !afterLoad) {
                out.fightMicros.push_back(us / double(steps));
                out.fightSolverMicros.push_back(double(SolverClock::nanos - solverBefore) * 1e-3 / double(steps));
                if (out.keepSteps) {
                    b2World& w = run.runtime().scene().physics().world();
                    int touching = 0, awake = 0;
                    for (b2Contact* c = w.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
                    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() && b->IsEnabled();
                    out.steps_.push_back({before, out.fightMicros.back(), out.fightSolverMicros.back(),
                                          w.GetContactCount(), touching, awake});
                }
            }
        }
        afterLoad = loaded;
    }
    out.seconds = secondsSince(start);
    out.steps = run.runtime().clock().stepCount() - firstStep;
}

// One frame of a running fight (no scene load in it or just before it). Kept out of line so
// that callgrind can collect exactly these frames (--fight-frames).
[[gnu::noinline]] bool runningFightFrame(FightRun& run, const app::ReplayFrame& f) { return run.play(f); }

// Plays the recording twice: once to find the frames of scene loads (and the frame after
// each, whose step starts the new scene's objects), then again with every other frame
// played through runningFightFrame. Returns the number of such frames, or -1.
long long replayFightFrames(const Recording& replay) {
    std::vector<bool> loading(replay.frames.size(), false);
    {
        FightRun run(replay);
        for (size_t i = 0; i < replay.frames.size(); ++i) {
            const int loads = run.runtime().scenes().loadCount();
            if (!run.play(replay.frames[i])) return -1;
            if (run.runtime().scenes().loadCount() != loads) {
                loading[i] = true;
                if (i + 1 < loading.size()) loading[i + 1] = true;
            }
        }
    }
    FightRun run(replay);
    long long fightFrames = 0;
    for (size_t i = 0; i < replay.frames.size(); ++i) {
        const bool ok = loading[i] ? run.play(replay.frames[i]) : runningFightFrame(run, replay.frames[i]);
        if (!ok) return -1;
        fightFrames += !loading[i];
    }
    return run.stateHash() == replay.finalHash ? fightFrames : -1;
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
    int frames = 4500, runs = 7, slowest = 0;
    bool fightFrames = false;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--replay")) replayPath = next();
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(next());
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--slowest")) slowest = std::atoi(next());
        else if (!std::strcmp(argv[i], "--fight-frames")) fightFrames = true;
        else {
            std::fprintf(stderr, "usage: fight_step [--replay FILE] [--seed S] [--frames N] [--runs R] [--slowest K] "
                                 "[--fight-frames]\n");
            return 2;
        }
    }
    eng::Log::setLevel(eng::LogLevel::Warn);
    Recording replay;
    if (!loadOrRecord(replayPath, seed, frames, replay)) return 1;

    if (fightFrames) {
        const long long n = replayFightFrames(replay);
        if (n < 0) {
            std::fprintf(stderr, "the run left the recording: the game differs from the one that recorded it\n");
            return 1;
        }
        std::printf("%lld frames of the running fight played through benchtools::runningFightFrame\n", n);
        return 0;
    }
    std::vector<double> stepsPerSecond, medians, p99s, jitters, fightP99s, fightJitters, ratios, solverShares;
    std::vector<double> slowCounts, slowSolverShares, fightRatios, fightStepsPerSecond;
    int rounds = 0;
    long long steps = 0;
    for (int r = 0; r < runs; ++r) {
        FightRun run(replay);
        SolverClock::reset();
        RunFigures f;
        f.keepSteps = slowest > 0 && r + 1 == runs;
        replayFrames(run, replay, f);
        f.solverSeconds = double(SolverClock::nanos) * 1e-9;
        if (!f.inRecording || run.stateHash() != replay.finalHash) {
            std::fprintf(stderr, "run %d left the recording: the game differs from the one that recorded it\n", r);
            return 1;
        }
        rounds = run.rounds();
        steps = f.steps;
        const double med = median(f.stepMicros), p99 = percentile(f.stepMicros, 0.99);
        const double fightMed = median(f.fightMicros), fightP99 = percentile(f.fightMicros, 0.99);
        stepsPerSecond.push_back(double(f.steps) / f.seconds);
        medians.push_back(med);
        p99s.push_back(p99);
        jitters.push_back(p99 / med);
        fightP99s.push_back(fightP99);
        fightJitters.push_back(fightP99 / fightMed);
        // The slow steps of the fight: how much of them is Box2D's own work.
        double slow = 0, slowSolver = 0;
        int slowSteps = 0;
        for (size_t i = 0; i < f.fightMicros.size(); ++i)
            if (f.fightMicros[i] > 3 * fightMed) {
                ++slowSteps;
                slow += f.fightMicros[i];
                slowSolver += f.fightSolverMicros[i];
            }
        slowCounts.push_back(slowSteps);
        double fightTotal = 0, fightSolver = 0;
        for (size_t i = 0; i < f.fightMicros.size(); ++i) fightTotal += f.fightMicros[i], fightSolver += f.fightSolverMicros[i];
        fightRatios.push_back(fightTotal / fightSolver);
        fightStepsPerSecond.push_back(1e6 * double(f.fightMicros.size()) / fightTotal);
        slowSolverShares.push_back(slow > 0 ? slowSolver / slow : 0);
        ratios.push_back(f.seconds / f.solverSeconds);
        solverShares.push_back(f.solverSeconds / f.seconds);
        if (f.keepSteps) {
            std::vector<RunFigures::Slow> all = f.steps_;
            std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.micros > b.micros; });
            double contacts = 0, touching = 0, awake = 0;
            for (auto& st : f.steps_) contacts += st.contacts, touching += st.touching, awake += st.awake;
            const double n = double(std::max<size_t>(1, f.steps_.size()));
            std::printf("fight steps on average: %.0f contacts (%.0f touching), %.0f awake bodies; the slowest:\n",
                        contacts / n, touching / n, awake / n);
            for (int i = 0; i < slowest && i < int(all.size()); ++i)
                std::printf("  step %5lld  %7.1f us, solver %7.1f us, %4d contacts (%3d touching), %3d awake bodies\n",
                            all[size_t(i)].step, all[size_t(i)].micros, all[size_t(i)].solverMicros,
                            all[size_t(i)].contacts, all[size_t(i)].touching, all[size_t(i)].awake);
        }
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
    std::printf("  without scene loads   p99 %.1f us (p99 / median %.2f); %.0f steps above 3 x median, "
                "%.0f %% of their time in b2World::Step\n",
                median(fightP99s), median(fightJitters), median(slowCounts), 100 * median(slowSolverShares));
    std::printf("  full game / solver    %.2f (solver %.0f %% of the step)\n", median(ratios),
                100 * median(solverShares));
    std::printf("  running fight only    %.0f steps per second, full game / solver %.2f\n",
                median(fightStepsPerSecond), median(fightRatios));
    return 0;
}
