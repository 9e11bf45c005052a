// Update cost of one world step for a world of 10,000 objects (2,000 top-level objects with four
// children each), every object carrying two components, one of which moves its owner each step.
// A second case also brings every world matrix up to date, as a frame's draw would. Reports
// allocations per frame in steady state (expected 0).
#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/components/QORComponent.h"

namespace {

using namespace qorkit;

constexpr int kTopLevel = 2000;
constexpr int kChildren = 4;

// Moves and turns its owner a little every step.
struct Drift : components::QORComponent {
    void update(double dt) override {
        QORComponent::update(dt);
        const geom::QORVector2D& p = owner->get_position();
        owner->setPosition(p.x + dt, p.y + std::sin(timeAlive));
        owner->set_rotation(owner->get_rotation() + dt * 0.1);
    }
};

struct Idle : components::QORComponent {};

Ref<QORObject> makeObject() {
    auto o = make<QORObject>();
    o->add(make<Drift>().get());
    o->add(make<Idle>().get());
    return o;
}

Ref<QORWorld> makeWorld(std::vector<Ref<QORObject>>& all) {
    auto world = make<QORWorld>();
    for (int i = 0; i < kTopLevel; ++i) {
        auto top = makeObject();
        top->setPosition(i % 100 * 10.0, i / 100 * 10.0);
        for (int c = 0; c < kChildren; ++c) {
            auto child = makeObject();
            child->setPosition(c * 2.0, 0);
            top->addObject(child.get());
            all.push_back(child);
        }
        world->add(top.get());
        all.push_back(top);
    }
    return world;
}

void BM_WorldUpdate(benchmark::State& state) {
    std::vector<Ref<QORObject>> all;
    auto world = makeWorld(all);
    const bool matrices = state.range(0) != 0;
    auto frame = [&] {
        world->update(1.0 / 60);
        if (matrices)
            for (const auto& o : all) benchmark::DoNotOptimize(o->get_worldTransform().tx);
    };
    for (int i = 0; i < 3; ++i) frame();
    long inFrames = 0;  // counted around each frame only, so the harness's own allocations stay out
    for (auto _ : state) {
        long before = bench::allocations.load();
        frame();
        inFrames += bench::allocations.load() - before;
    }
    state.counters["objects"] = double(all.size());
    state.counters["allocs_per_frame"] = double(inFrames) / double(state.iterations());
    world->dispose();
}
BENCHMARK(BM_WorldUpdate)->Arg(0)->Arg(1)->ArgName("world_matrices")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
