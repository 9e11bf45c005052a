// The colour-transform shader, the batch buffers and the stencil-then-cover states.
#include "nme/gl/RenderDevice.h"

#include "nme/gl/ShaderProgram.h"
#include "nme/gl/Texture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace nme::gl {

namespace {

const char* kVertexShader = R"(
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
const char* kFragmentShader = R"(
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

constexpr std::size_t kMaxBatchVertices = 65535;

}  // namespace

RenderDevice::RenderDevice() {
    _program = std::make_unique<ShaderProgram>(kVertexShader, kFragmentShader);
    _aPos = _program->attribute("aPos");
    _aUV = _program->attribute("aUV");
    _aMul = _program->attribute("aMul");
    _aAdd = _program->attribute("aAdd");
    _uScale = _program->uniform("uScale");
    _uTexture = _program->uniform("uTexture");
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = std::make_unique<Texture>(1, 1, white);
    glGenBuffers(1, &_buffer);
    glGenBuffers(1, &_indexBuffer);
    _vertices.reserve(4096);
    _indices.reserve(6144);
}

RenderDevice::~RenderDevice() {
    glDeleteBuffers(1, &_buffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void RenderDevice::begin(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    _texture = nullptr;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glUseProgram(_program->id());
    glUniform2f(_uScale, 2.0f / float(width), 2.0f / float(height));
    glUniform1i(_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(_aPos);
    glVertexAttribPointer(_aPos, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(_aUV);
    glVertexAttribPointer(_aUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(_aMul);
    glVertexAttribPointer(_aMul, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mul)));
    glEnableVertexAttribArray(_aAdd);
    glVertexAttribPointer(_aAdd, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, add)));
}

void RenderDevice::clear(std::uint32_t argb) {
    flush();
    float a = float((argb >> 24) & 0xFF) / 255.0f;
    glClearColor(float((argb >> 16) & 0xFF) / 255.0f * a, float((argb >> 8) & 0xFF) / 255.0f * a,
                 float(argb & 0xFF) / 255.0f * a, a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderDevice::_setBatch(const Texture* texture, bool repeat, bool smooth) {
    if (!texture) {
        texture = _white.get();
        repeat = false;
        smooth = false;
    }
    if (texture != _texture || repeat != _repeat || smooth != _smooth) {
        flush();
        _texture = texture;
        _repeat = repeat;
        _smooth = smooth;
    }
}

void RenderDevice::drawTriangles(const Texture* texture, bool repeat, bool smooth, const Vertex* vertices,
                                 std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0 || vertexCount > kMaxBatchVertices) return;
    _setBatch(texture, repeat, smooth);
    if (_vertices.size() + vertexCount > kMaxBatchVertices) flush();
    auto base = static_cast<std::uint16_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (indices[i] < vertexCount) _indices.push_back(static_cast<std::uint16_t>(base + indices[i]));
    }
}

void RenderDevice::drawQuads(const Texture* texture, bool repeat, bool smooth, const Vertex* vertices,
                             std::size_t quadCount) {
    _setBatch(texture, repeat, smooth);
    for (std::size_t q = 0; q < quadCount; ++q) {
        if (_vertices.size() + 4 > kMaxBatchVertices) flush();
        auto base = static_cast<std::uint16_t>(_vertices.size());
        _vertices.insert(_vertices.end(), vertices + q * 4, vertices + q * 4 + 4);
        const std::uint16_t quad[6] = {0, 1, 2, 1, 3, 2};
        for (auto i : quad) _indices.push_back(static_cast<std::uint16_t>(base + i));
    }
}

void RenderDevice::_upload(const Vertex* vertices, std::size_t count) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(Vertex)), vertices, GL_STREAM_DRAW);
}

void RenderDevice::flush() {
    if (_indices.empty()) {
        _vertices.clear();
        return;
    }
    _texture->bind(_repeat, _smooth);
    _upload(_vertices.data(), _vertices.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(std::uint16_t)), _indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _vertices.clear();
    _indices.clear();
}

void RenderDevice::stencil(const Vertex* triangles, std::size_t vertexCount, bool evenOdd) {
    if (vertexCount < 3) return;
    flush();
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0x01);
    glStencilFunc(GL_ALWAYS, 1, 0x01);
    glStencilOp(GL_KEEP, GL_KEEP, evenOdd ? GL_INVERT : GL_REPLACE);
    for (std::size_t start = 0; start < vertexCount; start += kMaxBatchVertices / 3 * 3) {
        std::size_t n = std::min(vertexCount - start, kMaxBatchVertices / 3 * 3);
        _upload(triangles + start, n);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(n));
        ++_drawCalls;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

void RenderDevice::cover(const Texture* texture, bool repeat, bool smooth, const Vertex quad[4]) {
    flush();
    if (!texture) {
        texture = _white.get();
        repeat = smooth = false;
    }
    texture->bind(repeat, smooth);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0x01);
    glStencilFunc(GL_EQUAL, 1, 0x01);
    glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    const Vertex strip[4] = {quad[0], quad[1], quad[2], quad[3]};
    _upload(strip, 4);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_drawCalls;
    glDisable(GL_STENCIL_TEST);
    _texture = nullptr;
}

void RenderDevice::scissor(int x, int y, int width, int height) {
    flush();
    if (width < 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, _height - y - height, width, height);
}

std::vector<std::uint8_t> RenderDevice::readPixels(int x, int y, int width, int height) {
    flush();
    std::vector<std::uint8_t> flipped(std::size_t(width) * height * 4);
    if (flipped.empty()) return flipped;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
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
