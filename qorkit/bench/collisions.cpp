// 1,000 overlapping circle pairs recorded and resolved every frame (resolve with 1,000 passes), on
// objects reset to their overlapping start each frame. Reports allocations per frame in steady
// state (expected 0).
#include "AllocationCounter.h"

#include "qorkit/QORObject.h"
#include "qorkit/physics/QORCollisionDetection.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace qorkit;
constexpr int kPairs = 1000;

void BM_ResolveCollisions(benchmark::State& state) {
    std::vector<Ref<QORObject>> objects;
    for (int i = 0; i < 2 * kPairs; ++i) objects.push_back(make<QORObject>());
    physics::QORCollisionDetection detector;
    auto frame = [&] {
        for (int i = 0; i < kPairs; ++i) {
            double x = (i % 40) * 100.0, y = (i / 40) * 100.0;
            objects[2 * i]->setPosition(x, y);
            objects[2 * i + 1]->setPosition(x + 12 + (i % 7), y + (i % 3));
            detector.circleCircle(*objects[2 * i], 10, 1, *objects[2 * i + 1], 10, 1 + (i % 4));
        }
        detector.resolve(kPairs);
    };
    for (int i = 0; i < 3; ++i) frame();
    long before = bench::allocations.load();
    for (auto _ : state) frame();
    state.counters["resolutions"] = kPairs;
    state.counters["allocs_per_frame"] = double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_ResolveCollisions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
