// The engine's sprite frame against the plainest batched GL draw of the same picture, in one
// process, alternating. N sprites of one small texture move, rotate and fade every frame at
// 1024 x 768, glFinish after each frame.
//   engine: game objects with bitmap visuals, their render list, the display-list context, the
//           stage and its renderer, as a game draws.
//   plain:  its own minimal shader (position, texture coordinate, alpha), one vertex buffer of all
//           quads rebuilt each frame, a static index buffer, one draw call into the window.
// Prints ms per frame of each (median of the rounds), the fps ratio engine / plain, and the main
// thread's CPU time per frame (the renderer's own work and the driver's vertex stage).
// Allocations are the whole process's: software GL builds its shaders with LLVM, which allocates
// through the same operator new, so a round in which it builds one counts about a hundred.
#include "AllocationCounter.h"
#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/app/StageHost.h"
#include "nme/app/Window.h"
#include "nme/gl/GL.h"
#include "nme/gl/ShaderProgram.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/DisplayListContext.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using namespace qorkit;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kSpriteW = 26;
constexpr int kSpriteH = 37;

// Opaque ARGB colour that varies over the sprite. With x up to 25 and y up to 36 the products
// reach 225 and 216, so neither spills into the neighbouring channel; a larger sprite would need
// smaller factors.
std::uint32_t texel(int x, int y) { return 0xFF000000u | uint32_t(x * 9) << 16 | uint32_t(y * 6) << 8 | 0x80; }

struct Motion {
    double x, y, angle, alpha;
};

// Depends on nothing but the sprite's index and the frame number, so both scenes show the same
// picture as long as they have run equally many frames. Sprite 8 in frame 10 gets x = 296 + 30 =
// 326, y = 424 + 20 + 11 = 455, an angle of 8.5 degrees and an alpha of about 0.71.
Motion motion(int i, long frame) {
    const double t = double(frame);
    return {std::fmod(i * 37.0 + t * 3.0, kWidth), std::fmod(i * 53.0 + t * 2.0 + (i % 7) * 11.0, kHeight),
            t * 0.05 + i, 0.5 + 0.5 * std::sin(i + t * 0.1)};
}

// Wall time and the main thread's CPU time of a run of frames, per frame.
struct Cost {
    double wallMs = 0, cpuMs = 0, allocations = 0;
};

// Counts the calling thread alone: work the GL driver does on threads of its own shows up in the
// wall time but not here.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Starts measuring when constructed. per() reads the clocks again and divides by the frame count,
// which must not be 0; it does not stop or reset anything.
class Timer {
public:
    Timer() : _wall(Clock::now()), _cpu(threadCpuMs()), _allocations(bench::allocations.load()) {}
    Cost per(int frames) const {
        return {std::chrono::duration<double, std::milli>(Clock::now() - _wall).count() / frames,
                (threadCpuMs() - _cpu) / frames, double(bench::allocations.load() - _allocations) / frames};
    }

private:
    Clock::time_point _wall;
    double _cpu;
    long _allocations;
};

// Draws on the current nme::Lib stage, so nme::Lib::create must have run before one is
// constructed.
class EngineScene {
public:
    explicit EngineScene(int n) : _n(n) {
        _context = make<sys::flash::DisplayListContext>(nme::Lib::current());
        _context->resize(kWidth, kHeight);
        _camera = make<QORCamera>(kWidth, kHeight);
        _list = make<display::rendering::QORRenderList>();
        // One bitmap shared by all objects, matching the single texture of the plain scene.
        Ref<sys::flash::Bitmap> texture = make<sys::flash::Bitmap>(kSpriteW, kSpriteH, true, 0);
        for (int y = 0; y < kSpriteH; ++y)
            for (int x = 0; x < kSpriteW; ++x) texture->data()->setPixel32(x, y, texel(x, y));
        for (int i = 0; i < n; ++i) {
            _objects.push_back(make<QORObject>(Ref<RefCounted>(texture)));
            _list->add(_objects.back()->visual);
        }
    }
    // The stage outlives this scene, so whatever is still on it is removed here; otherwise the
    // next sprite count would be measured with leftovers of this one.
    ~EngineScene() {
        _list->dispose();
        _context->flush();
        while (nme::Lib::current()->get_numChildren() > 0) nme::Lib::current()->removeChildAt(0);
    }
    // The frame number carries on from the previous run, so the sprites keep moving across rounds
    // instead of repeating the same frames.
    Cost run(int frames) {
        auto& host = *nme::app::Application::host();
        const Timer timer;
        for (int f = 0; f < frames; ++f, ++_frame) {
            for (int i = 0; i < _n; ++i) {
                const Motion m = motion(i, _frame);
                QORObject& o = *_objects[std::size_t(i)];
                o.setPosition(m.x, m.y);
                o.set_rotation(m.angle);
                o.set_alpha(m.alpha);
            }
            _list->sort();
            _context->draw(*_list, *_camera, 0xFFFFFFFF);
            host.frame();
            // Waits until GL has finished, so the time covers the drawing itself and not merely
            // the queueing of commands, and no work leaks into the other scene's run.
            glFinish();
        }
        return timer.per(frames);
    }

private:
    int _n;
    long _frame = 0;
    Ref<sys::flash::DisplayListContext> _context;
    Ref<QORCamera> _camera;
    Ref<display::rendering::QORRenderList> _list;
    std::vector<Ref<QORObject>> _objects;
};

// Takes positions in pixels with y downwards. With uScale = (2/1024, 2/768), x from 0 to 1024 maps
// to -1 to 1, and y from 0 to 768 maps to 1 to -1, which puts the origin at the top left.
const char* kPlainVertex = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute float aAlpha;
uniform vec2 uScale;
varying vec2 vUV;
varying float vAlpha;
void main() {
    vUV = aUV;
    vAlpha = aAlpha;
    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);
}
)";

// Scales all four channels by the sprite's alpha, because the texture holds premultiplied colours
// and the blend function below expects them.
const char* kPlainFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUV;
varying float vAlpha;
void main() { gl_FragColor = texture2D(uTexture, vUV) * vAlpha; }
)";

// Compiles its shader and creates its texture and buffers in the constructor, so a GL context must
// be current by then, and still be there when the destructor deletes them.
class PlainScene {
public:
    explicit PlainScene(int n) : _n(n), _program(kPlainVertex, kPlainFragment), _vertices(std::size_t(n) * 4) {
        std::vector<std::uint8_t> pixels(std::size_t(kSpriteW) * kSpriteH * 4);
        for (int y = 0; y < kSpriteH; ++y)
            for (int x = 0; x < kSpriteW; ++x) {
                const std::uint32_t c = texel(x, y);
                const std::uint32_t a = c >> 24;
                std::uint8_t* p = &pixels[(std::size_t(y) * kSpriteW + x) * 4];
                // Reorders ARGB into the RGBA bytes GL reads and premultiplies by alpha. With the
                // opaque texels used here the values do not change, for example 90 * 255 / 255 =
                // 90.
                p[0] = std::uint8_t(((c >> 16) & 0xFF) * a / 255);
                p[1] = std::uint8_t(((c >> 8) & 0xFF) * a / 255);
                p[2] = std::uint8_t((c & 0xFF) * a / 255);
                p[3] = std::uint8_t(a);
            }
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSpriteW, kSpriteH, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        std::vector<std::uint32_t> indices;
        indices.reserve(std::size_t(n) * 6);
        // Two triangles per quad that share corners 1 and 2; quad 1 gets 4, 5, 6, 5, 7, 6. The
        // indices have 32 bits because 30,000 sprites have 120,000 vertices, more than 16 bits can
        // address.
        for (std::uint32_t q = 0; q < std::uint32_t(n); ++q)
            for (std::uint32_t k : {0u, 1u, 2u, 1u, 3u, 2u}) indices.push_back(q * 4 + k);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    }
    ~PlainScene() {
        glDeleteBuffers(1, &_vbo);
        glDeleteBuffers(1, &_ibo);
        glDeleteTextures(1, &_texture);
    }
    Cost run(int frames) {
        auto& window = nme::app::Application::host()->window();
        const GLuint program = _program.id();
        // Looked up before the timer starts, so these queries are not part of the frame cost.
        const GLint aPos = glGetAttribLocation(program, "aPos"), aUV = glGetAttribLocation(program, "aUV"),
                    aAlpha = glGetAttribLocation(program, "aAlpha");
        const Timer timer;
        for (int f = 0; f < frames; ++f, ++_frame) {
            // One row per corner, as x, y, u, v: top left, top right, bottom left, bottom right.
            // The index pattern of the constructor depends on this order.
            const float corners[4][4] = {{0, 0, 0, 0}, {kSpriteW, 0, 1, 0}, {0, kSpriteH, 0, 1}, {kSpriteW, kSpriteH, 1, 1}};
            for (int i = 0; i < _n; ++i) {
                const Motion m = motion(i, _frame);
                const double c = std::cos(m.angle * M_PI / 180), s = std::sin(m.angle * M_PI / 180);
                for (int k = 0; k < 4; ++k) {
                    Vertex& v = _vertices[std::size_t(i) * 4 + std::size_t(k)];
                    // Corners are taken relative to the sprite's centre so that it turns about its
                    // middle. Corner 0 is (-13, -18.5); at angle 0 it lands 13 pixels left of and
                    // 18.5 above the position.
                    const double lx = corners[k][0] - kSpriteW / 2.0, ly = corners[k][1] - kSpriteH / 2.0;
                    v.x = float(m.x + c * lx - s * ly);
                    v.y = float(m.y + s * lx + c * ly);
                    v.u = corners[k][2];
                    v.v = corners[k][3];
                    v.alpha = float(m.alpha);
                }
            }
            // The engine's renderer draws through the same GL context between the runs, so the
            // state this draw relies on is set again in every frame instead of once.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, kWidth, kHeight);
            glDisable(GL_STENCIL_TEST);
            glDisable(GL_SCISSOR_TEST);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "uScale"), 2.0f / kWidth, 2.0f / kHeight);
            glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, _texture);
            glBindBuffer(GL_ARRAY_BUFFER, _vbo);
            // Replaces the whole buffer, which lets the driver hand out fresh memory rather than
            // wait for a frame still using the old one. At 20 bytes a vertex, 1,000 sprites upload
            // 80,000 bytes.
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
            glEnableVertexAttribArray(GLuint(aPos));
            glVertexAttribPointer(GLuint(aPos), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
            glEnableVertexAttribArray(GLuint(aUV));
            glVertexAttribPointer(GLuint(aUV), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
            glEnableVertexAttribArray(GLuint(aAlpha));
            glVertexAttribPointer(GLuint(aAlpha), 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(16));
            // With an index buffer bound, the null pointer means offset 0 in that buffer.
            glDrawElements(GL_TRIANGLES, GLsizei(_n * 6), GL_UNSIGNED_INT, nullptr);
            glDisableVertexAttribArray(GLuint(aAlpha));
            window.swap();
            glFinish();
        }
        return timer.per(frames);
    }

private:
    // Uploaded as raw memory: the byte offsets 0, 8 and 16 in the attribute pointers follow this
    // layout and must change along with it.
    struct Vertex {
        float x, y, u, v, alpha;
    };
    int _n;
    long _frame = 0;
    nme::gl::ShaderProgram _program;
    std::vector<Vertex> _vertices;
    GLuint _texture = 0, _vbo = 0, _ibo = 0;
};

// The run of median wall time.
Cost median(std::vector<Cost> v) {
    // Sorted by wall time alone, so the CPU time and allocations come from that same run and are
    // not medians of their own. For an even number of runs the upper middle one is taken: index 2
    // of 4. The list must not be empty.
    std::sort(v.begin(), v.end(), [](const Cost& a, const Cost& b) { return a.wallMs < b.wallMs; });
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments: rounds (default 5), then optionally the one sprite count to run.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> counts = {1000, 10000, 30000};
    // Text that is not a number reads as 0 and is raised to 1, so there is always at least one
    // sprite to divide the work by.
    if (argc > 2) counts = {std::max(1, std::atoi(argv[2]))};
    nme::app::LaunchOptions o;
    o.headless = true;
    nme::app::Application::setOptions(o);
    // Creates the stage and window both scenes need, so it comes before either is constructed.
    nme::Lib::create(nullptr, kWidth, kHeight, 60, 0xFFFFFF, 0, "bench");
    std::printf("| sprites | engine ms/frame | plain ms/frame | engine / plain fps | main-thread CPU ms/frame engine / plain | engine allocations/frame |\n"
                "|---|---|---|---|---|---|\n");
    for (int n : counts) {
        // Fewer frames for larger scenes keep a round short: 4 from 30,000 sprites, 10 from
        // 10,000, and 30 below that.
        const int frames = n >= 30000 ? 4 : n >= 10000 ? 10 : 30;
        EngineScene engine(n);
        PlainScene plain(n);
        // Two unrecorded frames each, so first-use costs stay out of the rounds. Both scenes
        // advance by the same number and remain on the same frame.
        engine.run(2);
        plain.run(2);
        std::vector<Cost> e, p;
        // Alternating the two within a round spreads a slow spell of the machine over both instead
        // of charging it to one.
        for (int r = 0; r < rounds; ++r) {
            e.push_back(engine.run(frames));
            p.push_back(plain.run(frames));
        }
        const Cost em = median(e), pm = median(p);
        // Frame rates are the inverse of frame times, so engine / plain fps is plain ms / engine
        // ms: 10 ms against 5 ms gives 0.50.
        std::printf("| %d | %.1f | %.1f | %.2f | %.1f / %.1f | %.1f |\n", n, em.wallMs, pm.wallMs, pm.wallMs / em.wallMs,
                    em.cpuMs, pm.cpuMs, em.allocations);
        std::fflush(stdout);
    }
    // Comes after the loop, whose scenes have been destroyed by then and have released their GL
    // and stage objects while the stage still existed.
    nme::Lib::close();
    return 0;
}
