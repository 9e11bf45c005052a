// N moving, rotating, alpha-blended 26 x 37 sprites drawn headless each frame through the whole
// engine: game objects carrying bitmap visuals, the render list, the display-list context and the
// renderer. The motion matches the framework's sprite benchmark, so its frames per second compare
// directly with the plain batched draw there (nme_sprites_bench, PlainGL).
#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/gl/GL.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/DisplayListContext.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace qorkit;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Each benchmark run calls this, but only the first creates the stage; later runs reuse it.
void startStage() {
    if (nme::Lib::stage()) return;
    nme::app::LaunchOptions o;
    o.headless = true;
    nme::app::Application::setOptions(o);
    nme::Lib::create(nullptr, kWidth, kHeight, 60, 0xFFFFFF, 0, "bench");
}

Ref<sys::flash::Bitmap> spriteTexture() {
    Ref<sys::flash::Bitmap> bmp = make<sys::flash::Bitmap>(26, 37, true, 0);
    // The largest red value is 25 * 9 = 225 and the largest green 36 * 6 = 216, so neither spills
    // into the neighbouring channel.
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 26; ++x)
            bmp->data()->setPixel32(x, y, 0xFF000000u | uint32_t(x * 9) << 16 | uint32_t(y * 6) << 8 | 0x80);
    return bmp;
}

void Engine(benchmark::State& state) {
    startStage();
    auto& host = *nme::app::Application::host();
    Ref<sys::flash::DisplayListContext> context = make<sys::flash::DisplayListContext>(nme::Lib::current());
    context->resize(kWidth, kHeight);
    Ref<QORCamera> camera = make<QORCamera>(kWidth, kHeight);
    Ref<display::rendering::QORRenderList> list = make<display::rendering::QORRenderList>();
    Ref<sys::flash::Bitmap> texture = spriteTexture();
    const int n = int(state.range(0));
    std::vector<Ref<QORObject>> objects;
    for (int i = 0; i < n; ++i) {
        Ref<QORObject> o = make<QORObject>(Ref<RefCounted>(texture));
        list->add(o->visual);
        objects.push_back(o);
    }
    // Motion depends on the frame count and not on the clock, so a slow run draws the same
    // sequence of frames as a fast one.
    long frame = 0;
    for (auto _ : state) {
        const double t = double(frame);
        for (int i = 0; i < n; ++i) {
            QORObject& o = *objects[std::size_t(i)];
            // The modulo wraps sprites back to the left and top edges. At frame 10, sprite 100 has
            // x = 3730 mod 1024 = 658 and y = 5342 mod 768 = 734.
            o.setPosition(std::fmod(i * 37.0 + t * 3.0, kWidth), std::fmod(i * 53.0 + t * 2.0 + (i % 7) * 11.0, kHeight));
            o.set_rotation(t * 0.05 + i);
            // Alpha swings between 0 and 1, with a phase that differs from sprite to sprite.
            o.set_alpha(0.5 + 0.5 * std::sin(i + t * 0.1));
        }
        list->sort();
        context->draw(*list, *camera, 0xFFFFFFFF);
        host.frame();
        // Waits until GL has finished the frame's commands, so the timing includes the rendering
        // and not just its submission.
        glFinish();
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The stage outlives this run, so whatever was put on it is removed here; the next run would
    // otherwise start with leftover children.
    list->dispose();
    context->flush();
    while (nme::Lib::current()->get_numChildren() > 0) nme::Lib::current()->removeChildAt(0);
}

BENCHMARK(Engine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Closed only after the last run, because all runs share the one stage.
    nme::Lib::close();
    benchmark::Shutdown();
    return 0;
}
