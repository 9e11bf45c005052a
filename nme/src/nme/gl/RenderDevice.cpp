// The colour-transform shaders, the recorded frame and how it is sent: buffers, batches and the
// stencil-then-cover states.
#include "nme/gl/RenderDevice.h"

#include "nme/gl/ShaderProgram.h"
#include "nme/gl/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace nme::gl {

namespace {

// Turns drawing calls into a list of commands over shared vertex and index arrays, then replays
// that list on GL in flush(). A draw goes to the compact alpha arrays when its vertices allow it,
// otherwise to the full ones, and joins the last command if the state matches. Stencils and covers
// use the full vertex array without indices. begin() has to set the size before anything is
// recorded, because row clamping, the y flips and the position scale all read it. Commands hold
// bare texture pointers, so a texture must live until the frame is flushed.
const char* kFullVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aMul;
attribute vec4 aAdd;
uniform vec2 uScale;
varying vec2 vUV;
varying vec4 vMul;
varying vec4 vAdd;
void main() {
    vUV = aUV;
    vMul = aMul;
    vAdd = aAdd;
    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);
}
)";

// The texture is premultiplied; the colour transform is defined on straight colour, so the shader
// un-premultiplies, applies multipliers and offsets, clamps and premultiplies again.
const char* kFullFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUV;
varying vec4 vMul;
varying vec4 vAdd;
void main() {
    vec4 t = texture2D(uTexture, vUV);
    vec3 rgb = t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
    vec4 c = clamp(vec4(rgb, t.a) * vMul + vAdd, 0.0, 1.0);
    gl_FragColor = vec4(c.rgb * c.a, c.a);
}
)";

// uScale is 2 / target size, which takes pixels to clip space and turns y over. On a target 200
// wide, x = 50 gives 50 * 0.01 - 1 = -0.5.
const char* kAlphaVertexShader = R"(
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

// With multipliers (1, 1, 1, a), a in 0..1, and no offsets the full shader's result is the
// premultiplied texel times a.
const char* kAlphaFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vUV;
varying float vAlpha;
void main() { gl_FragColor = texture2D(uTexture, vUV) * vAlpha; }
)";

// Plain colour (the white texel under the colour transform) needs no texture: the colour is the
// vertex's, worked out once per vertex. A software rasteriser spends most of a frame on fragments,
// and a texture fetch and a division there doubled the cost of every plain shape.
const char* kFullColourVertexShader = R"(
attribute vec2 aPos;
attribute vec4 aMul;
attribute vec4 aAdd;
uniform vec2 uScale;
varying vec4 vColour;
void main() {
    vec4 c = clamp(aMul + aAdd, 0.0, 1.0);
    vColour = vec4(c.rgb * c.a, c.a);
    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);
}
)";

// White under multipliers (1, 1, 1, a) premultiplies to (a, a, a, a), so one float fills the whole
// colour.
const char* kAlphaColourVertexShader = R"(
attribute vec2 aPos;
attribute float aAlpha;
uniform vec2 uScale;
varying vec4 vColour;
void main() {
    vColour = vec4(aAlpha);
    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);
}
)";

// Serves both plain colour programs. It declares no uTexture, so that uniform's location is -1,
// which GL ignores when it is set.
const char* kColourFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 vColour;
void main() { gl_FragColor = vColour; }
)";

constexpr std::uint32_t kNarrowIndexLimit = 65535;

bool alphaOnly(const Vertex& v) {
    return v.mul[0] == 1 && v.mul[1] == 1 && v.mul[2] == 1 && v.mul[3] >= 0 && v.mul[3] <= 1 && v.add[0] == 0 &&
           v.add[1] == 0 && v.add[2] == 0 && v.add[3] == 0;
}

// Whether every pixel the vertices cover shows exactly one texel: texture coordinates that follow
// the positions shifted by whole pixels. Filtering then gives what the nearest texel does, at a
// fraction of a software rasteriser's cost.
bool texelPerPixel(const Texture& texture, const Vertex* vertices, std::size_t count) {
    // Tolerance in pixels for the rounding in u * w and v * h.
    constexpr float slack = 1.0f / 64;
    const float w = float(texture.width()), h = float(texture.height());
    // The first vertex sets the shift that the others are held to, so count must be at least 1.
    // With x = 10 and u = 0.25 on a texture 64 wide, dx = 10 - 16 = -6: a whole number, so texels
    // and pixels line up.
    const float dx = vertices[0].x - vertices[0].u * w, dy = vertices[0].y - vertices[0].v * h;
    if (std::abs(dx - std::round(dx)) > slack || std::abs(dy - std::round(dy)) > slack) return false;
    // A scaled picture fails here: 64 texels stretched over 128 pixels put the right edge's shift
    // 64 away from the left edge's.
    for (std::size_t i = 1; i < count; ++i) {
        const Vertex& v = vertices[i];
        if (std::abs(v.x - v.u * w - dx) > slack || std::abs(v.y - v.v * h - dy) > slack) return false;
    }
    return true;
}

// Stands in for an index array in _appendTriangles, so quads need none built. Index 7 is the
// second entry of the second quad: pattern[1] + 4 * 1 = 5.
struct QuadIndices {
    std::uint16_t operator[](std::size_t i) const {
        static constexpr std::uint16_t pattern[6] = {0, 1, 2, 1, 3, 2};
        return std::uint16_t(pattern[i % 6] + 4 * (i / 6));
    }
};

void convert(const Vertex& from, Vertex& to) { to = from; }
// Chosen for AlphaVertex. What it drops is exactly what alphaOnly has found to be constant, so it
// must not be given other vertices.
void convert(const Vertex& from, auto& to) { to = {from.x, from.y, from.u, from.v, from.mul[3]}; }

}  // namespace

// A linked program, its attributes (in `stride`-sized vertices) and uniforms.
struct RenderDevice::Program {
    struct Attribute {
        GLint location;
        GLint size;
        std::size_t offset;
    };
    // Each name comes with its number of floats and its byte offset in the vertex. The offsets and
    // the stride must describe the same struct, since _use hands them to GL unchecked.
    Program(const char* vs, const char* fs, GLsizei stride, std::vector<std::pair<const char*, std::pair<GLint, std::size_t>>> names)
        : shader(vs, fs), stride(stride) {
        for (const auto& [name, layout] : names) attributes.push_back({shader.attribute(name), layout.first, layout.second});
        scale = shader.uniform("uScale");
        texture = shader.uniform("uTexture");
    }
    ShaderProgram shader;
    GLsizei stride;
    std::vector<Attribute> attributes;
    GLint scale = -1, texture = -1;
};

RenderDevice::RenderDevice() {
    _full = std::make_unique<Program>(kFullVertexShader, kFullFragmentShader, GLsizei(sizeof(Vertex)),
                                      std::vector<std::pair<const char*, std::pair<GLint, std::size_t>>>{
                                          {"aPos", {2, offsetof(Vertex, x)}},
                                          {"aUV", {2, offsetof(Vertex, u)}},
                                          {"aMul", {4, offsetof(Vertex, mul)}},
                                          {"aAdd", {4, offsetof(Vertex, add)}}});
    _alpha = std::make_unique<Program>(kAlphaVertexShader, kAlphaFragmentShader, GLsizei(sizeof(AlphaVertex)),
                                       std::vector<std::pair<const char*, std::pair<GLint, std::size_t>>>{
                                           {"aPos", {2, offsetof(AlphaVertex, x)}},
                                           {"aUV", {2, offsetof(AlphaVertex, u)}},
                                           {"aAlpha", {1, offsetof(AlphaVertex, alpha)}}});
    // Reads the same Vertex buffer as _full but leaves out aUV, so a batch can go to either
    // program without its vertices being converted.
    _fullColour = std::make_unique<Program>(kFullColourVertexShader, kColourFragmentShader, GLsizei(sizeof(Vertex)),
                                            std::vector<std::pair<const char*, std::pair<GLint, std::size_t>>>{
                                                {"aPos", {2, offsetof(Vertex, x)}},
                                                {"aMul", {4, offsetof(Vertex, mul)}},
                                                {"aAdd", {4, offsetof(Vertex, add)}}});
    _alphaColour = std::make_unique<Program>(kAlphaColourVertexShader, kColourFragmentShader,
                                             GLsizei(sizeof(AlphaVertex)),
                                             std::vector<std::pair<const char*, std::pair<GLint, std::size_t>>>{
                                                 {"aPos", {2, offsetof(AlphaVertex, x)}},
                                                 {"aAlpha", {1, offsetof(AlphaVertex, alpha)}}});
    // Also the mark of a plain colour batch: _paintProgram compares a command's texture with this
    // pointer.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = std::make_unique<Texture>(1, 1, white);
    glGenBuffers(4, _buffers);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The prefix is ten characters long, so version[10] is the first digit of the version: "OpenGL
    // ES 3.0" gives '3'. 32-bit indices are core from ES 3 on; ES 2 has them only through the
    // extension.
    _wideIndices = (version && std::strncmp(version, "OpenGL ES ", 10) == 0 && version[10] >= '3') ||
                   (extensions && std::strstr(extensions, "GL_OES_element_index_uint"));
    // Room for 1024 quads: 4096 vertices and 6 * 1024 = 6144 indices. Clearing a vector keeps its
    // capacity, so later frames reuse the memory.
    _vertices.reserve(4096);
    _indices.reserve(6144);
    _alphaVertices.reserve(4096);
    _alphaIndices.reserve(6144);
}

// The context must still be current here and while the members are destroyed afterwards, since the
// programs delete their GL objects too.
RenderDevice::~RenderDevice() { glDeleteBuffers(4, _buffers); }

// _hiddenRows is left alone, because flush() ends by calling this and the count has to stay
// readable after it.
void RenderDevice::begin(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    _vertices.clear();
    _indices.clear();
    _alphaVertices.clear();
    _alphaIndices.clear();
    _commands.clear();
    _usesStencil = false;
    _hides = false;
}

void RenderDevice::clear(std::uint32_t argb) {
    Command c{Op::Clear};
    c.argb = argb;
    _commands.push_back(c);
}

// For a null texture the flags are reset through the references, so plain batches asked for with
// different wrap or filter modes still compare equal in _drawCommand and merge.
const Texture* RenderDevice::_paintTexture(const Texture* texture, bool& repeat, bool& smooth) const {
    if (texture) return texture;
    repeat = smooth = false;
    return _white.get();
}

// Has to run before the new vertices and indices are appended, since first and base are taken from
// the current array sizes. The reference is good only until the next command is pushed.
RenderDevice::Command& RenderDevice::_drawCommand(Op op, const Texture* texture, bool repeat, bool smooth,
                                                  std::size_t addedVertices) {
    if (!_commands.empty()) {
        Command& last = _commands.back();
        // With base 100, 65,000 vertices stored and 700 to add, the span is 65,600 and a new batch
        // starts. If the last command is of another kind its base means nothing here, but then the
        // op check refuses it anyway.
        const std::size_t end = op == Op::Draw ? _vertices.size() : _alphaVertices.size();
        // Without 32-bit indices a batch's indices must stay within 65,535 of its first vertex.
        const bool fits = _wideIndices || end + addedVertices - last.base <= kNarrowIndexLimit;
        // Only the very last command may grow. Joining an earlier one would paint these triangles
        // before whatever was recorded in between.
        if (last.op == op && last.texture == texture && last.repeat == repeat && last.smooth == smooth && fits)
            return last;
    }
    Command c{op};
    c.texture = texture;
    c.repeat = repeat;
    c.smooth = smooth;
    c.first = std::uint32_t((op == Op::Draw ? _indices : _alphaIndices).size());
    c.base = std::uint32_t(op == Op::Draw ? _vertices.size() : _alphaVertices.size());
    _commands.push_back(c);
    return _commands.back();
}

// V is the stored vertex type; Indices is whatever gives an index through [], a plain pointer or
// QuadIndices.
template <class V, class Indices>
void RenderDevice::_appendTriangles(std::vector<V>& vertices, std::vector<std::uint32_t>& indices, Op op,
                                    const Texture* texture, bool repeat, bool smooth, const Vertex* source,
                                    std::size_t vertexCount, const Indices& sourceIndices, std::size_t indexCount) {
    Command& c = _drawCommand(op, texture, repeat, smooth, vertexCount);
    // Stored indices count from the start of the frame's array: with 100 vertices already there,
    // source index 2 is kept as 102.
    const auto base = std::uint32_t(vertices.size());
    vertices.resize(vertices.size() + vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) convert(source[i], vertices[base + i]);
    const std::size_t before = indices.size();
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (sourceIndices[i] < vertexCount) indices.push_back(base + sourceIndices[i]);
    }
    // Counted from what was pushed, because the range check above can leave indices out.
    c.count += std::uint32_t(indices.size() - before);
}

void RenderDevice::drawTriangles(const Texture* texture, bool repeat, bool smooth, const Vertex* vertices,
                                 std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount) {
    // The upper limit lets a single call always fit one batch of 16-bit indices, as _drawCommand
    // cannot split a call.
    if (vertexCount == 0 || indexCount == 0 || vertexCount > kNarrowIndexLimit) return;
    // Must come before _paintTexture, which replaces a null texture by the white one.
    if (smooth && texture && texelPerPixel(*texture, vertices, vertexCount)) smooth = false;
    texture = _paintTexture(texture, repeat, smooth);
    // The format is chosen for the whole call: one tinted vertex sends all of them to the full
    // arrays.
    const bool alpha = std::all_of(vertices, vertices + vertexCount, alphaOnly);
    if (alpha)
        _appendTriangles(_alphaVertices, _alphaIndices, Op::DrawAlpha, texture, repeat, smooth, vertices, vertexCount,
                         indices, indexCount);
    else
        _appendTriangles(_vertices, _indices, Op::Draw, texture, repeat, smooth, vertices, vertexCount, indices,
                         indexCount);
}

void RenderDevice::drawQuads(const Texture* texture, bool repeat, bool smooth, const Vertex* vertices,
                             std::size_t quadCount) {
    if (quadCount == 0) return;
    // All quads are held to the first vertex's shift, so quads that are each aligned but shifted
    // differently keep the filter. That costs speed, not correctness.
    if (smooth && texture && texelPerPixel(*texture, vertices, quadCount * 4)) smooth = false;
    texture = _paintTexture(texture, repeat, smooth);
    // Quads are cut into runs that fit a narrow index range; with 32-bit indices there is one run.
    const std::size_t run = _wideIndices ? quadCount : kNarrowIndexLimit / 4;
    // Without 32-bit indices a run is 65,535 / 4 = 16,383 quads, or 65,532 vertices; 40,000 quads
    // go as 16,383, 16,383 and 7,234. Each run picks its own vertex format.
    for (std::size_t q = 0; q < quadCount; q += run) {
        const std::size_t n = std::min(run, quadCount - q);
        const Vertex* from = vertices + q * 4;
        if (std::all_of(from, from + n * 4, alphaOnly))
            _appendTriangles(_alphaVertices, _alphaIndices, Op::DrawAlpha, texture, repeat, smooth, from, n * 4,
                             QuadIndices{}, n * 6);
        else
            _appendTriangles(_vertices, _indices, Op::Draw, texture, repeat, smooth, from, n * 4, QuadIndices{}, n * 6);
    }
}

// Successive calls add to the same coverage until a cover wipes it. Here first and count are
// vertices, not indices, and fewer than three vertices record nothing.
void RenderDevice::stencil(const Vertex* triangles, std::size_t vertexCount, bool evenOdd) {
    if (vertexCount < 3) return;
    Command c{Op::Stencil};
    c.evenOdd = evenOdd;
    c.first = std::uint32_t(_vertices.size());
    c.count = std::uint32_t(vertexCount);
    _vertices.insert(_vertices.end(), triangles, triangles + vertexCount);
    _commands.push_back(c);
    _usesStencil = true;
}

// The four vertices are drawn as a strip, so they go row by row and not round the outline. The
// quad should reach over everything stencilled: coverage outside it stays set and would show up in
// the next cover.
void RenderDevice::cover(const Texture* texture, bool repeat, bool smooth, const Vertex quad[4]) {
    Command c{Op::Cover};
    c.texture = _paintTexture(texture, repeat, smooth);
    c.repeat = repeat;
    c.smooth = smooth;
    c.first = std::uint32_t(_vertices.size());
    c.count = 4;
    _vertices.insert(_vertices.end(), quad, quad + 4);
    _commands.push_back(c);
    _usesStencil = true;
}

// Works only directly after stencil(); with any other command last it does nothing. It reuses the
// range of that one stencil, so no vertices are added, and coverage from earlier stencil calls
// outside those triangles is neither painted nor cleared.
void RenderDevice::coverStencilled(const Texture* texture, bool repeat, bool smooth) {
    if (_commands.empty() || _commands.back().op != Op::Stencil) return;
    // A copy, not a reference, since push_back below may move the commands.
    Command c = _commands.back();
    c.op = Op::Cover;
    c.texture = _paintTexture(texture, repeat, smooth);
    c.repeat = repeat;
    c.smooth = smooth;
    c.triangles = true;
    _commands.push_back(c);
}

// One scissor anywhere in the frame also switches off every hide in it, including those recorded
// earlier (see _markShownRows).
void RenderDevice::scissor(int x, int y, int width, int height) {
    Command c{Op::Scissor};
    c.x = x;
    c.y = y;
    c.w = width;
    c.h = height;
    _commands.push_back(c);
}

void RenderDevice::hideRows(int top, int bottom) {
    // Clamped to the target, so -5..30 becomes 0..30; a band that ends up empty is not recorded.
    top = std::max(top, 0);
    bottom = std::min(bottom, _height);
    if (bottom <= top) return;
    Command c{Op::Hide};
    c.y = top;
    c.h = bottom - top;
    _commands.push_back(c);
    _hides = true;
}

// Walks backwards because a hide affects only what came before it. The rows left are a single
// range, as one scissor box can keep no hole, so a band in the middle is passed over. On 100 rows,
// hiding 20..50 and then 0..30 first moves top to 30 and then to 50, leaving 50..100 for what was
// recorded before both.
void RenderDevice::_markShownRows() {
    // Hides are carried out with GL's one scissor box, which a recorded scissor needs for itself.
    const bool scissored =
        std::any_of(_commands.begin(), _commands.end(), [](const Command& c) { return c.op == Op::Scissor; });
    int top = 0, bottom = _height;
    for (auto c = _commands.rbegin(); c != _commands.rend(); ++c) {
        if (c->op == Op::Hide && !scissored) {
            const int hideTop = c->y, hideBottom = c->y + c->h;
            // The min and max stop the two edges from crossing, so a fully hidden target gives an
            // empty range and not a negative one.
            if (hideTop <= top && hideBottom > top) top = std::min(hideBottom, bottom);
            else if (hideBottom >= bottom && hideTop < bottom) bottom = std::max(hideTop, top);
        }
        c->shownTop = top;
        c->shownBottom = bottom;
    }
    // The range only shrinks on the way back, so the first command holds the narrowest. Needs at
    // least one command, which flush() has checked.
    _hiddenRows = _height - (_commands.front().shownBottom - _commands.front().shownTop);
}

// The two references mirror the GL scissor, so it is touched only when the range changes. In a
// frame with scissors every range is the full height, equal to the starting values, and the
// recorded scissor is left in place.
bool RenderDevice::_keepToShownRows(const Command& c, int& scissorTop, int& scissorBottom) {
    if (c.shownBottom <= c.shownTop) return false;
    if (c.shownTop == scissorTop && c.shownBottom == scissorBottom) return true;
    scissorTop = c.shownTop;
    scissorBottom = c.shownBottom;
    if (scissorTop == 0 && scissorBottom == _height) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom: on 100 rows, keeping 0..40 gives y = 60 and height 40.
        glScissor(0, _height - scissorBottom, _width, scissorBottom - scissorTop);
    }
    return true;
}

// The program and its uniforms are set only on a change, but the attribute pointers every time,
// because they capture the bound buffer and the base.
void RenderDevice::_use(const Program& program, GLuint vertexBuffer, std::uint32_t baseVertex) {
    if (_current != &program) {
        // The old layout's arrays go off first, so none stays enabled that the new program does
        // not point anywhere.
        if (_current)
            for (const auto& a : _current->attributes) glDisableVertexAttribArray(GLuint(a.location));
        glUseProgram(program.shader.id());
        glUniform2f(program.scale, 2.0f / float(_width), 2.0f / float(_height));
        glUniform1i(program.texture, 0);
        for (const auto& a : program.attributes) glEnableVertexAttribArray(GLuint(a.location));
        _current = &program;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Moving the pointers to the batch's first vertex lets 16-bit indices count from 0, as ES 2
    // draws take no base vertex.
    const std::size_t base = std::size_t(baseVertex) * std::size_t(program.stride);
    for (const auto& a : program.attributes)
        glVertexAttribPointer(GLuint(a.location), a.size, GL_FLOAT, GL_FALSE, program.stride,
                              reinterpret_cast<void*>(base + a.offset));
}

// Plain colour batches return before any bind, so the white texture is never sampled.
const RenderDevice::Program& RenderDevice::_paintProgram(const Command& c, bool full) {
    if (c.texture == _white.get()) return full ? *_fullColour : *_alphaColour;
    c.texture->bind(c.repeat, c.smooth);
    return full ? *_full : *_alpha;
}

void RenderDevice::_drawElements(const Command& c, const std::vector<std::uint32_t>& indices, GLuint indexBuffer) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    if (_wideIndices) {
        glDrawElements(GL_TRIANGLES, GLsizei(c.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::size_t(c.first) * sizeof(std::uint32_t)));
    } else {
        // Each batch replaces the index buffer's contents, which is why the draw starts at offset
        // 0. With base 70,000, stored index 70,002 is sent as 2; _drawCommand has kept the
        // difference within 16 bits.
        _narrow.clear();
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i) _narrow.push_back(std::uint16_t(indices[i] - c.base));
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_narrow.size() * sizeof(std::uint16_t)), _narrow.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(c.count), GL_UNSIGNED_SHORT, nullptr);
    }
    ++_drawCalls;
}

// Sets every state it depends on, since other GL code may have run since the last frame. An empty
// frame returns without touching GL or the counters.
void RenderDevice::flush() {
    if (_commands.empty()) return;
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Colours are already multiplied by alpha, so the source factor is one: half-transparent red
    // (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5, 1).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear obeys this mask. The stencil and cover steps narrow it to bit 0, the only bit they
    // use, so a clear after them still resets what matters.
    glStencilMask(0xFF);
    glActiveTexture(GL_TEXTURE0);
    // Makes the first _use set up its program afresh, with this frame's size in uScale.
    _current = nullptr;
    auto upload = [](GLenum target, GLuint buffer, const auto& data) {
        if (data.empty()) return;
        glBindBuffer(target, buffer);
        glBufferData(target, GLsizeiptr(data.size() * sizeof(data[0])), data.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, _buffers[0], _vertices);
    upload(GL_ARRAY_BUFFER, _buffers[2], _alphaVertices);
    // Without 32-bit indices _drawElements uploads each batch itself.
    if (_wideIndices) {
        upload(GL_ELEMENT_ARRAY_BUFFER, _buffers[1], _indices);
        upload(GL_ELEMENT_ARRAY_BUFFER, _buffers[3], _alphaIndices);
    }

    _hiddenRows = 0;
    if (_hides) _markShownRows();
    // The rows the scissor keeps drawing to, while hidden rows are left out.
    int scissorTop = 0, scissorBottom = _height;
    for (const Command& c : _commands) {
        const bool draws = c.op != Op::Scissor && c.op != Op::Hide && c.op != Op::Clear;
        if (_hides && draws && !_keepToShownRows(c, scissorTop, scissorBottom)) continue;
        switch (c.op) {
            case Op::Hide:
                break;
            case Op::Clear: {
                // The stencil is cleared whole: draws after a hide may stencil the hidden rows.
                if (scissorTop != 0 || scissorBottom != _height) {
                    glDisable(GL_SCISSOR_TEST);
                    scissorTop = 0;
                    scissorBottom = _height;
                }
                // The clear colour is premultiplied like everything else in the target: 0x80FF0000
                // has a = 128 / 255, about 0.5, and red is stored as about 0.5 too.
                const float a = float((c.argb >> 24) & 0xFF) / 255.0f;
                glClearColor(float((c.argb >> 16) & 0xFF) / 255.0f * a, float((c.argb >> 8) & 0xFF) / 255.0f * a,
                             float(c.argb & 0xFF) / 255.0f * a, a);
                // Covers leave the stencil clear behind them, so only a frame that stencils clears it
                // (the target may be new).
                GLbitfield bits = GL_COLOR_BUFFER_BIT;
                if (_usesStencil) {
                    glClearStencil(0);
                    bits |= GL_STENCIL_BUFFER_BIT;
                }
                glClear(bits);
                break;
            }
            case Op::Draw:
            case Op::DrawAlpha: {
                if (c.count == 0) break;
                const bool full = c.op == Op::Draw;
                // Wide indices already count from the start of the array, so their base is 0;
                // adding c.base would shift them twice.
                _use(_paintProgram(c, full), _buffers[full ? 0 : 2], _wideIndices ? 0 : c.base);
                _drawElements(c, full ? _indices : _alphaIndices, _buffers[full ? 1 : 3]);
                break;
            }
            case Op::Stencil:
                // Colour writes are off below, so this only needs a program that reads Vertex
                // positions without a texture.
                _use(*_fullColour, _buffers[0], 0);
                glEnable(GL_STENCIL_TEST);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glStencilMask(0x01);
                glStencilFunc(GL_ALWAYS, 1, 0x01);
                // Where two triangles overlap, inverting takes the bit from 0 to 1 and back to 0,
                // a hole; replacing writes 1 both times, a union.
                glStencilOp(GL_KEEP, GL_KEEP, c.evenOdd ? GL_INVERT : GL_REPLACE);
                glDrawArrays(GL_TRIANGLES, GLint(c.first), GLsizei(c.count));
                ++_drawCalls;
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDisable(GL_STENCIL_TEST);
                break;
            case Op::Cover:
                _use(_paintProgram(c, true), _buffers[0], 0);
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0x01);
                glStencilFunc(GL_EQUAL, 1, 0x01);
                // Zero in all three cases wipes the bit as it is painted. Where the cover's own
                // triangles overlap, the first one paints and the second fails the test, so no
                // pixel is blended twice.
                glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
                if (c.triangles) glDrawArrays(GL_TRIANGLES, GLint(c.first), GLsizei(c.count));
                else glDrawArrays(GL_TRIANGLE_STRIP, GLint(c.first), 4);
                ++_drawCalls;
                glDisable(GL_STENCIL_TEST);
                break;
            case Op::Scissor:
                if (c.w < 0) {
                    glDisable(GL_SCISSOR_TEST);
                } else {
                    glEnable(GL_SCISSOR_TEST);
                    // Turned over for GL: on 100 rows, y = 10 with height 20 starts at row 70 from
                    // the bottom.
                    glScissor(c.x, _height - c.y - c.h, c.w, c.h);
                }
                break;
        }
    }
    if (_current)
        for (const auto& a : _current->attributes) glDisableVertexAttribArray(GLuint(a.location));
    _current = nullptr;
    // A scissor never outlives its frame: resolves and copies after it see the whole target.
    glDisable(GL_SCISSOR_TEST);
    // begin() zeroes the counter, but callers read it after the flush, so it is put back.
    const int drawCalls = _drawCalls;
    begin(_width, _height);
    _drawCalls = drawCalls;
}

std::vector<std::uint8_t> RenderDevice::readPixels(int x, int y, int width, int height) {
    flush();
    std::vector<std::uint8_t> flipped(std::size_t(width) * height * 4);
    if (flipped.empty()) return flipped;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, so y is turned over here and the rows are swapped into
    // top-down order below.
    glReadPixels(x, _height - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    std::vector<std::uint8_t> rows(flipped.size());
    const std::size_t stride = std::size_t(width) * 4;
    for (int r = 0; r < height; ++r) {
        std::memcpy(rows.data() + std::size_t(r) * stride, flipped.data() + std::size_t(height - 1 - r) * stride,
                    stride);
    }
    return rows;
}

}  // namespace nme::gl
