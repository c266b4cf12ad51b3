// Cost of the per-frame input work: touch ageing and pointer dispatch while a finger drags
// a stick, a press and release on a full menu (two raycasts), and a frame of menu tweens.
// The "allocs" counter is heap allocations per iteration, which must stay 0 where the frame
// runs steadily.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/CountingNew.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

// A menu-like canvas: a grid of `count` buttons with images, 80 x 80 pixels each.
eng::SceneObject* buildMenu(eng::Runtime& rt, int count) {
    auto* c = rt.scene().createObject("Canvas");
    c->addComponent<eng::Canvas>();
    rt.scene().commit();
    rt.frame(0.02f);
    for (int i = 0; i < count; ++i) {
        auto* b = rt.scene().createObject("item", c);
        b->addComponent<eng::RectTransform>().sizeDelta = {80, 80};
        b->addComponent<eng::Image>();
        b->addComponent<eng::Button>([] {});
        b->transform().setPosition({float(50 + (i % 14) * 90), float(50 + (i / 14) * 90), 0});
    }
    rt.scene().commit();
    return c;
}

void BM_DragFrame(benchmark::State& state) {
    eng::Runtime rt;
    buildMenu(rt, 100);
    rt.input().pressFinger(1, {50, 50});
    rt.frame(0.02f);
    float x = 50;
    long before = benchsupport::allocations();
    for (auto _ : state) {
        x = x > 60 ? 40 : x + 1;
        rt.input().moveFinger(1, {x, 50});
        rt.ui().dispatchPointerEvents();
        rt.input().endFrame();
    }
    state.counters["allocs"] = benchmark::Counter(double(benchsupport::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DragFrame);

void BM_TapOnMenu(benchmark::State& state) {
    eng::Runtime rt;
    buildMenu(rt, int(state.range(0)));
    for (auto _ : state) {
        rt.input().pressFinger(1, {600, 300});
        rt.ui().dispatchPointerEvents();
        rt.input().endFrame();
        rt.input().releaseFinger(1);
        rt.ui().dispatchPointerEvents();
        rt.input().endFrame();
        rt.input().endFrame();
    }
}
BENCHMARK(BM_TapOnMenu)->Arg(20)->Arg(100)->Arg(400);

void BM_TweenFrame(benchmark::State& state) {
    eng::Runtime rt;
    std::vector<eng::SceneObject*> objs;
    for (int i = 0; i < state.range(0); ++i) objs.push_back(rt.scene().createObject("t"));
    rt.scene().commit();
    eng::TweenParams p;
    p.x = 100;
    p.y = 50;
    p.ease = eng::EaseType::Spring;
    p.loop = eng::LoopType::PingPong;
    for (auto* o : objs) rt.tweens().moveTo(o, p);
    rt.tweens().update(0.016f);
    long before = benchsupport::allocations();
    for (auto _ : state) rt.tweens().update(0.016f);
    state.counters["allocs"] = benchmark::Counter(double(benchsupport::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TweenFrame)->Arg(8)->Arg(64);

} // namespace

BENCHMARK_MAIN();
