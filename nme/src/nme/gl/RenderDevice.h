// The thin GL layer every picture goes through: one shader that applies a colour transform to a
// premultiplied texture, batched indexed triangles (one texture and wrap/filter mode per batch),
// stencil-then-cover for vector coverage, scissoring and reading pixels back.
// Needs a current GL ES 2 context; positions are in pixels of the current target, y down.
#pragma once

#include "nme/gl/GL.h"
#include "nme/gl/Vertex.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nme::gl {

class ShaderProgram;
class Texture;

class RenderDevice {
public:
    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Starts drawing into the bound framebuffer of the given size.
    void begin(int width, int height);
    // Clears colour (0xAARRGGBB, stored premultiplied) and stencil.
    void clear(std::uint32_t argb);

    // Appends triangles to the batch; indices refer to `vertices`. A null texture draws plain colour.
    void drawTriangles(const Texture* texture, bool repeat, bool smooth, const Vertex* vertices,
                       std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount);
    // Appends quads of four vertices each (top left, top right, bottom left, bottom right).
    void drawQuads(const Texture* texture, bool repeat, bool smooth, const Vertex* vertices,
                   std::size_t quadCount);

    // Adds a triangle list to the stencil: even-odd toggles coverage, otherwise it is set.
    void stencil(const Vertex* triangles, std::size_t vertexCount, bool evenOdd);
    // Paints the quad where the stencil is set and clears the stencil under it.
    void cover(const Texture* texture, bool repeat, bool smooth, const Vertex quad[4]);

    // Limits drawing to a rectangle of the target (y down); a negative width turns it off.
    void scissor(int x, int y, int width, int height);

    void flush();

    // Pixels of the target as stored (premultiplied RGBA), top row first.
    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Draw calls issued since the last begin().
    int drawCalls() const { return _drawCalls; }

private:
    void _setBatch(const Texture* texture, bool repeat, bool smooth);
    void _upload(const Vertex* vertices, std::size_t count);

    std::unique_ptr<ShaderProgram> _program;
    std::unique_ptr<Texture> _white;
    GLuint _buffer = 0;
    GLuint _indexBuffer = 0;
    GLint _aPos = -1, _aUV = -1, _aMul = -1, _aAdd = -1, _uScale = -1, _uTexture = -1;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;

    const Texture* _texture = nullptr;
    bool _repeat = false;
    bool _smooth = true;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

}  // namespace nme::gl
