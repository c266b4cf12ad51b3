// Dispatch baseline: the cost of one physics step over 1000 objects with one per-step
// component each (no physics bodies), and of objects that have no per-step hook at all.
#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace {

class Ticker : public eng::Component {
public:
    float value = 0;
protected:
    void fixedUpdate() override { value += 0.02f; }
};

class Idle : public eng::Component {};

template <class C> void stepScene(benchmark::State& state) {
    eng::Runtime rt;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) rt.scene().createObject("o")->addComponent<C>();
    rt.scene().commit();
    rt.step();   // start hooks
    for (auto _ : state) {
        rt.scene().fixedStep(eng::Clock::kFixedDelta);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_StepPerStepComponents(benchmark::State& s) { stepScene<Ticker>(s); }
void BM_StepIdleComponents(benchmark::State& s) { stepScene<Idle>(s); }

} // namespace

BENCHMARK(BM_StepPerStepComponents)->Arg(1000);
BENCHMARK(BM_StepIdleComponents)->Arg(1000);
BENCHMARK_MAIN();
