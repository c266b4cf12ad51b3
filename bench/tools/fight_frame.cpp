// Cost of a drawn fight frame: a recorded duel replayed with every frame drawn at 1280 x 720
// by the software renderer (the same drawing code as a window under Xvfb or on a machine
// without a GPU, into an offscreen target). Per frame: physics (Box2D's own step), game logic
// (the rest of the runtime's frame: per-step and per-frame hooks, contacts, timers) and
// rendering, each as mean and p99 over every frame of several runs, and the whole frame as a
// share of a 16.6 ms frame at 60 Hz.
//
//   fight_frame [--replay FILE] [--seed S] [--frames N] [--runs R] [--size WxH] [--breakdown] [--slowest K]
//                 [--screenshot FILE]
//
// --breakdown also shows where the drawing time of the last frame goes, per root object
// (with --frames N, of frame N: a slow frame found by --slowest can be taken apart so).
// --slowest K lists the K frames of the last run that took longest to draw; --screenshot
// writes the last frame as a PNG (to see what a slow frame draws).
// Without --replay the demo duel is recorded first; either way the first --frames frames
// (1,500, 30 s, by default) are drawn. For
// instruction counts run one pass under callgrind, collecting only the frames:
//   valgrind --tool=callgrind --toggle-collect='benchtools::drawnFrames*' fight_frame --runs 1

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/tools/FightRun.h"

namespace benchtools {

struct FrameTimes {
    std::vector<double> physics, logic, render, total;   // milliseconds per frame
};

[[gnu::noinline]] bool drawnFrames(FightRun& run, const Recording& replay, FrameTimes& out) {
    for (const app::ReplayFrame& f : replay.frames) {
        eng::Input& input = run.runtime().input();
        input.beginFrame();
        if (uint64_t(run.runtime().clock().stepCount()) != f.step) return false;
        app::ReplayPlayer::feed(run.runtime(), f);
        const int64_t solverBefore = SolverClock::nanos;
        const auto t0 = std::chrono::steady_clock::now();
        run.runFrame(f.dt);
        const auto t1 = std::chrono::steady_clock::now();
        run.renderer()->render();
        const auto t2 = std::chrono::steady_clock::now();
        const double frameMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double physicsMs = double(SolverClock::nanos - solverBefore) * 1e-6;
        out.physics.push_back(physicsMs);
        out.logic.push_back(frameMs - physicsMs);
        out.render.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        out.total.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    }
    return true;
}

double mean(const std::vector<double>& v);

// Milliseconds to draw the current frame, the median of `times` draws.
double drawMs(eng::Renderer& r, int times) {
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        r.render();
        ms.push_back(secondsSince(t0) * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Where the drawing time of the last frame goes: each root object of the scene is hidden in
// turn and the frame drawn again; the difference is that object's share (children included).
// The camera's children (the HUD under it, the background root "Fond") and the background's
// layers are listed on their own, since hiding the camera hides the whole world.
void breakdown(FightRun& run) {
    eng::Renderer& r = *run.renderer();
    const double whole = drawMs(r, 15);
    std::printf("\nwhere the last frame's %.2f ms of drawing go (each object hidden in turn):\n", whole);
    auto share = [&](eng::SceneObject* o, const char* indent) {
        if (!o->activeSelf()) return;
        o->setActive(false);
        const double without = drawMs(r, 15);
        o->setActive(true);
        if (whole - without > 0.05) std::printf("  %s%-32s %6.2f ms\n", indent, o->name().c_str(), whole - without);
    };
    eng::Scene& scene = run.runtime().scene();
    for (eng::SceneObject* o : scene.roots()) share(o, "");
    for (const char* parent : {"Main Camera", "Fond"})
        if (eng::SceneObject* p = scene.findIncludingInactive(parent))
            for (eng::SceneObject* child : p->children()) share(child, "  ");
    // The arena's pieces, those of one name together (the tufts of grass, the spikes), and the
    // parts of the void.
    std::vector<eng::SceneObject*> groups;
    for (eng::SceneObject* root : scene.roots())
        if (root->name().rfind("Map", 0) == 0) groups.push_back(root);
    if (eng::SceneObject* abyss = scene.findIncludingInactive("Abyss")) groups.push_back(abyss);
    for (eng::SceneObject* root : groups) {
        std::vector<std::string> names;
        for (eng::SceneObject* c : root->children())
            if (std::find(names.begin(), names.end(), c->name()) == names.end()) names.push_back(c->name());
        for (const std::string& n : names) {
            std::vector<eng::SceneObject*> group;
            for (eng::SceneObject* c : root->children())
                if (c->name() == n && c->activeSelf()) group.push_back(c);
            for (eng::SceneObject* c : group) c->setActive(false);
            const double without = drawMs(r, 15);
            for (eng::SceneObject* c : group) c->setActive(true);
            if (whole - without > 0.05)
                std::printf("    %-30s %6.2f ms (%zu)\n", n.c_str(), whole - without, group.size());
        }
    }
}

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / double(v.size());
}

double p99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(0.99 * double(v.size() - 1) + 0.5))];
}

} // namespace benchtools

int main(int argc, char** argv) {
    using namespace benchtools;
    std::string replayPath;
    uint64_t seed = 2024;
    int frames = 1500, runs = 5, width = 1280, height = 720;
    bool explain = false;
    int slowest = 0;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (!std::strcmp(argv[i], "--replay")) replayPath = next();
        else if (!std::strcmp(argv[i], "--seed")) seed = std::strtoull(next(), nullptr, 10);
        else if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(next());
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--breakdown")) explain = true;
        else if (!std::strcmp(argv[i], "--slowest")) slowest = std::max(0, std::atoi(next()));
        else if (!std::strcmp(argv[i], "--screenshot")) screenshot = next();
        else if (!std::strcmp(argv[i], "--size")) {
            if (std::sscanf(next(), "%dx%d", &width, &height) != 2) width = 0;
        } else {
            width = 0;
        }
        if (width <= 0 || height <= 0) {
            std::fprintf(stderr, "usage: fight_frame [--replay FILE] [--seed S] [--frames N] [--runs R] [--size WxH] "
                                 "[--breakdown] [--slowest K] [--screenshot FILE]\n");
            return 2;
        }
    }
    eng::Log::setLevel(eng::LogLevel::Warn);
    Recording replay;
    if (!loadOrRecord(replayPath, seed, frames, replay)) return 1;
    if (replay.frames.size() > size_t(frames)) replay.frames.resize(size_t(frames));   // the first N frames
    replay.setup.width = width;   // the drawn size; the fight itself does not depend on it
    replay.setup.height = height;

    FrameTimes all;
    for (int r = 0; r < runs; ++r) {
        FightRun run(replay, true);
        if (!run.renderer()) {
            std::fprintf(stderr, "no software renderer\n");
            return 1;
        }
        SolverClock::reset();
        FrameTimes t;
        if (!drawnFrames(run, replay, t)) {
            std::fprintf(stderr, "run %d left the recording\n", r);
            return 1;
        }
        const eng::Renderer::Stats& st = run.renderer()->stats();
        std::printf("run %d: %zu frames, %.3f ms per frame (render %.3f ms); last frame: %d world items, %d UI "
                    "elements, %d triangles in %d batches, %d texts\n",
                    r, t.total.size(), mean(t.total), mean(t.render), st.worldItems, st.uiElements, st.triangles,
                    st.geometryCalls, st.textDraws);
        for (auto [from, to] : {std::pair{&t.physics, &all.physics}, {&t.logic, &all.logic},
                                {&t.render, &all.render}, {&t.total, &all.total}})
            to->insert(to->end(), from->begin(), from->end());
        if (slowest > 0 && r + 1 == runs) {
            std::vector<size_t> order(t.render.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            size_t k = std::min(order.size(), size_t(slowest));
            std::partial_sort(order.begin(), order.begin() + long(k), order.end(),
                              [&](size_t a, size_t b) { return t.render[a] > t.render[b]; });
            std::printf("slowest frames to draw (frame number from 1, ms):");
            for (size_t i = 0; i < k; ++i) std::printf(" %zu:%.2f", order[i] + 1, t.render[order[i]]);
            std::printf("\n");
        }
        if (!screenshot.empty() && r + 1 == runs && !run.renderer()->saveScreenshot(screenshot)) return 1;
        if (explain && r + 1 == runs) breakdown(run);
    }
    std::printf("\n%d x %d, %zu frames over %d runs      mean ms   p99 ms\n", width, height, all.total.size(), runs);
    std::printf("  physics (Box2D step)          %8.3f %8.3f\n", mean(all.physics), p99(all.physics));
    std::printf("  game logic                    %8.3f %8.3f\n", mean(all.logic), p99(all.logic));
    std::printf("  rendering                     %8.3f %8.3f\n", mean(all.render), p99(all.render));
    std::printf("  whole frame                   %8.3f %8.3f  (%.1f %% of 16.6 ms)\n", mean(all.total),
                p99(all.total), 100 * mean(all.total) / 16.667);
    return 0;
}
