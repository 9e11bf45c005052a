// N moving, rotating, alpha-blended 26 x 37 sprites from one texture, drawn headless each frame:
// through the display list (one Bitmap per sprite, placed by matrix and alpha as the engine does;
// and, as the engine's nodes draw, one Sprite per sprite holding a bitmap-filled rectangle) and as
// the same quads written straight into the GL layer. Prints frames per second and the ratios.
#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/app/Window.h"
#include "nme/display/Bitmap.h"
#include "nme/display/BitmapData.h"
#include "nme/display/Sprite.h"
#include "nme/gl/DisplayRenderer.h"
#include "nme/gl/GL.h"
#include "nme/gl/MultisampleTarget.h"
#include "nme/gl/RenderDevice.h"
#include "nme/gl/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Times three ways of drawing the same moving sprites and compares their frame rates. Position and
// alpha come from place(), which depends only on sprite index and frame number, so the display
// list runs and the plain GL run get matching placements. The runs share one stage, made by
// whichever starts first and closed in main after the last. Each run leaves an fps counter, which
// RatioReporter collects by benchmark name and main divides once the runs are over.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kSpriteW = 26;
constexpr float kSpriteH = 37;

struct Placement {
    nme::geom::Matrix matrix;
    double alpha;
};

// Wraps the path at the window's edges: sprite 30 at frame 0 has x = 1110 mod 1024 = 86 and y =
// (1590 + 22) mod 768 = 76. Alpha swings between 0 and 1.
Placement place(int i, long frame) {
    double t = double(frame);
    double x = std::fmod(i * 37.0 + t * 3.0, kWidth);
    double y = std::fmod(i * 53.0 + t * 2.0 + (i % 7) * 11.0, kHeight);
    double angle = t * 0.05 + i;
    nme::geom::Matrix m;
    // Shifts the middle to the origin before the turn, so the sprite spins about its centre and
    // (x, y) is where that centre lands.
    m.translate(-kSpriteW / 2, -kSpriteH / 2);
    m.rotate(angle);
    m.translate(x, y);
    return {m, 0.5 + 0.5 * std::sin(i + t * 0.1)};
}

qorkit::Ref<nme::display::BitmapData> spriteTexture() {
    auto bmp = qorkit::make<nme::display::BitmapData>(26, 37, true, 0);
    for (int y = 0; y < 37; ++y) {
        // The factors keep each channel inside its byte: the last pixel has 25 * 9 = 225 and 36 *
        // 6 = 216, giving 0xFFE1D880.
        for (int x = 0; x < 26; ++x) bmp->setPixel32(x, y, 0xFF000000u | uint32_t(x * 9) << 16 | uint32_t(y * 6) << 8 | 0x80);
    }
    return bmp;
}

void startStage() {
    if (nme::Lib::stage()) return;
    nme::app::LaunchOptions o;
    o.headless = true;
    nme::app::Application::setOptions(o);
    nme::Lib::create(nullptr, kWidth, kHeight, 60, 0xFFFFFF, 0, "bench");
}

template <bool kFilledSprites>
void DisplayList(benchmark::State& state) {
    startStage();
    auto& root = *nme::Lib::current();
    auto texture = spriteTexture();
    const int n = int(state.range(0));
    std::vector<qorkit::Ref<nme::display::DisplayObject>> sprites;
    for (int i = 0; i < n; ++i) {
        if constexpr (kFilledSprites) {
            auto s = qorkit::make<nme::display::Sprite>();
            s->get_graphics().beginBitmapFill(texture, nullptr, false, true);
            s->get_graphics().drawRect(0, 0, kSpriteW, kSpriteH);
            s->get_graphics().endFill();
            sprites.push_back(s);
        } else {
            sprites.push_back(qorkit::make<nme::display::Bitmap>(texture, true));
        }
        // The root outlives this call, so the children are taken off again after the loop;
        // otherwise the next run would draw them as well.
        root.addChild(sprites.back());
    }
    auto& host = *nme::app::Application::host();
    long frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            Placement p = place(i, frame);
            sprites[std::size_t(i)]->get_transform().set_matrix(p.matrix);
            sprites[std::size_t(i)]->set_alpha(p.alpha);
        }
        host.frame();
        // Waits for the GPU to finish, so an iteration's time covers the drawing and not just the
        // queuing of commands.
        glFinish();
        ++frame;
    }
    while (root.get_numChildren() > 0) root.removeChildAt(0);
    // A rate over wall time, because of UseRealTime: 300 iterations in 2 seconds give 150.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void PlainGL(benchmark::State& state) {
    startStage();
    auto& host = *nme::app::Application::host();
    auto& device = host.renderer().device();
    auto texture = spriteTexture();
    const auto* tex = host.renderer().textures().get(*texture);
    const int n = int(state.range(0));
    std::vector<nme::gl::Vertex> quads(std::size_t(n) * 4);
    nme::gl::MultisampleTarget target;
    const bool multisample = nme::gl::MultisampleTarget::available();
    long frame = 0;
    for (auto _ : state) {
        // x, y, u, v per corner, row by row rather than around the edge: top left, top right,
        // bottom left, bottom right.
        const float corners[4][4] = {{0, 0, 0, 0}, {kSpriteW, 0, 1, 0}, {0, kSpriteH, 0, 1}, {kSpriteW, kSpriteH, 1, 1}};
        for (int i = 0; i < n; ++i) {
            Placement p = place(i, frame);
            for (int c = 0; c < 4; ++c) {
                nme::gl::Vertex& v = quads[std::size_t(i) * 4 + std::size_t(c)];
                const auto& m = p.matrix;
                // The matrix applied by hand. Sprite 0 at frame 0 has no turn and an offset of
                // (-13, -18.5), so its corners run from there to (13, 18.5).
                v.x = float(m.a * corners[c][0] + m.c * corners[c][1] + m.tx);
                v.y = float(m.b * corners[c][0] + m.d * corners[c][1] + m.ty);
                v.u = corners[c][2];
                v.v = corners[c][3];
                v.mul[0] = v.mul[1] = v.mul[2] = 1;
                v.mul[3] = float(p.alpha);
                v.add[0] = v.add[1] = v.add[2] = v.add[3] = 0;
            }
        }
        if (multisample) target.bind(kWidth, kHeight);
        device.begin(kWidth, kHeight);
        device.clear(0xFFFFFFFF);
        device.drawQuads(tex, false, true, quads.data(), std::size_t(n));
        device.flush();
        // Comes after the flush, so that the quads are in the multisampled target, and before the
        // swap, which shows framebuffer 0.
        if (multisample) target.resolveInto(0);
        host.window().swap();
        glFinish();
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Plain functions, as the macro names a benchmark after its argument's text and main looks these
// names up.
void DisplayList(benchmark::State& state) { DisplayList<false>(state); }
void DisplayListFilledSprites(benchmark::State& state) { DisplayList<true>(state); }

BENCHMARK(DisplayList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DisplayListFilledSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainGL)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each run's frames per second so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            auto it = r.counters.find("fps");
            // By now the library has turned the counter into a rate. A later run of the same name
            // replaces the earlier figure.
            if (it != r.counters.end()) fps[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fps;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1000", "10000"}) {
        auto plain = reporter.fps.find(std::string("PlainGL/") + n + "/real_time");
        // A benchmark filter on the command line can leave runs out, and a ratio needs both sides.
        if (plain == reporter.fps.end()) continue;
        for (const char* variant : {"DisplayList", "DisplayListFilledSprites"}) {
            auto list = reporter.fps.find(std::string(variant) + "/" + n + "/real_time");
            if (list == reporter.fps.end()) continue;
            std::printf("N=%s: %s %.1f fps, plain GL %.1f fps, ratio %.2f\n", n, variant, list->second,
                        plain->second, list->second / plain->second);
        }
    }
    nme::Lib::close();
    benchmark::Shutdown();
    return 0;
}
