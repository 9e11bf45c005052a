// Setting up and tearing down a scene of N sprites: N game objects with bitmap visuals joining a
// world's render list (z in 8 layers, as a game's layers give them), once while no context mirrors
// the list and once while a display-list context already draws it (the list is then mirrored into
// the stage on every change), and all of them leaving again. Reported in CPU microseconds per
// sprite, so a flat figure from 1,000 to 30,000 means linear set-up.
#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/DisplayListContext.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace {

using namespace qorkit;

void startStage() {
    if (nme::Lib::stage()) return;
    nme::app::LaunchOptions o;
    o.headless = true;
    nme::app::Application::setOptions(o);
    nme::Lib::create(nullptr, 1024, 768, 60, 0xFFFFFF, 0, "bench");
}

// Thread CPU time, so the figures hold on a busy machine.
double cpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void SetUp(benchmark::State& state, bool mirrored) {
    startStage();
    const int n = int(state.range(0));
    Ref<sys::flash::Bitmap> texture = make<sys::flash::Bitmap>(26, 37, true, 0xFF336699);
    Ref<sys::flash::DisplayListContext> context = make<sys::flash::DisplayListContext>(nme::Lib::current());
    Ref<QORCamera> camera = make<QORCamera>(1024, 768);
    double addUs = 0, removeUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Ref<display::rendering::QORRenderList> list = make<display::rendering::QORRenderList>();
        std::vector<Ref<QORObject>> objects;
        for (int i = 0; i < n; ++i) {
            objects.push_back(make<QORObject>(Ref<RefCounted>(texture)));
            objects.back()->visual->_transform->set_zIndex((i * 7) % 8);
        }
        if (mirrored) context->draw(*list, *camera, 0xFFFFFFFF);
        state.ResumeTiming();
        double start = cpuMicros();
        for (const Ref<QORObject>& o : objects) list->add(o->visual);
        if (mirrored) context->draw(*list, *camera, 0xFFFFFFFF);
        addUs = (cpuMicros() - start) / n;
        start = cpuMicros();
        for (const Ref<QORObject>& o : objects) list->remove(o->visual);
        removeUs = (cpuMicros() - start) / n;
        state.PauseTiming();
        list->dispose();
        context->flush();
        while (nme::Lib::current()->get_numChildren() > 0) nme::Lib::current()->removeChildAt(0);
        state.ResumeTiming();
    }
    state.counters["add_us_per_sprite"] = addUs;
    state.counters["remove_us_per_sprite"] = removeUs;
}

void Detached(benchmark::State& state) { SetUp(state, false); }
void Mirrored(benchmark::State& state) { SetUp(state, true); }

BENCHMARK(Detached)->Arg(1000)->Arg(10000)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Mirrored)->Arg(1000)->Arg(10000)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    nme::Lib::close();
    benchmark::Shutdown();
    return 0;
}
