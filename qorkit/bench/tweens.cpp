// 5,000 property tweens running at once in one tween manager, one 1/60 s update per iteration:
// long tweens that only advance, and short ones whose completion starts the next (pool churn).
// Reports allocations per frame in steady state (expected 0).
#include "AllocationCounter.h"

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/tween/QORTween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qorkit;
constexpr int kTweens = 5000;
constexpr double kStep = 1.0 / 60;

struct Scene {
    Ref<tween::QORTween> manager = make<tween::QORTween>();
    std::vector<Ref<geom::QORVector2D>> targets;
    // Scratch vectors from the engine's pool (which makes fresh ones once it is empty).
    Scene() {
        for (int i = 0; i < kTweens; ++i) targets.push_back(geom::QORVector2D::get());
    }
};

// One target's endless sequence; the callback captures one pointer, as game code capturing `this` does.
struct Loop {
    tween::QORTween* manager;
    geom::QORVector2D* target;
    double duration;
    void start() {
        manager->tweenProperty(target, "x", 0, 100, duration, 0, tween::QOREasing::quadraticEaseInOut, std::nullopt,
                               0, {}, [this] { start(); });
    }
};

void report(benchmark::State& state, long allocs) {
    state.counters["tweens"] = kTweens;
    state.counters["allocs_per_frame"] = double(allocs) / double(state.iterations());
}

void BM_AdvanceTweens(benchmark::State& state) {
    Scene scene;
    for (auto& t : scene.targets)
        scene.manager->tweenProperty(t.get(), "x", 0, 100, 1e9, 0, tween::QOREasing::quadraticEaseInOut);
    for (int i = 0; i < 10; ++i) scene.manager->update(kStep);
    long before = bench::allocations.load();
    for (auto _ : state) scene.manager->update(kStep);
    report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_AdvanceTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenChurn(benchmark::State& state) {
    Scene scene;
    std::vector<Loop> loops;
    for (int i = 0; i < kTweens; ++i)
        loops.push_back({scene.manager.get(), scene.targets[i].get(), 0.25 + (i % 30) * kStep});
    // Completions spread over frames: every frame some tweens end and start again from the pool.
    for (Loop& l : loops) l.start();
    for (int i = 0; i < 120; ++i) scene.manager->update(kStep);
    long before = bench::allocations.load();
    for (auto _ : state) scene.manager->update(kStep);
    report(state, bench::allocations.load() - before);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
