// The thin GL layer every picture goes through: one shader that applies a colour transform to a
// premultiplied texture (and a lighter one for the common case of a plain alpha), batched indexed
// triangles (one texture and wrap/filter mode per batch), stencil-then-cover for vector coverage,
// scissoring and reading pixels back.
//
// A frame is recorded first and sent at flush(): every vertex of the frame goes up in one buffer
// upload, every index in another, then the commands run in order. So the caller can look at what
// the frame holds before choosing the framebuffer it lands in.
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

    // Starts recording a frame for a framebuffer of the given size; drops anything unsent.
    void begin(int width, int height);
    // Clears colour (0xAARRGGBB, stored premultiplied), and the stencil when the frame uses it.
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
    // The same with the last stencilled triangles (their colours and texture coordinates) for the
    // quad: a union covers no sample outside them, and a thin outline far less than its bounds.
    void coverStencilled(const Texture* texture, bool repeat, bool smooth);

    // Limits drawing to a rectangle of the target (y down); a negative width turns it off.
    void scissor(int x, int y, int width, int height);
    // What is recorded next paints rows top..bottom (y down, the end left out) of the target
    // opaque across its whole width: what was recorded before is not drawn there. Only a band at
    // the top or bottom of what is still to be seen saves drawing; a frame that scissors ignores it.
    void hideRows(int top, int bottom);

    // Sends the recorded frame to the bound framebuffer and starts an empty one of the same size.
    void flush();

    // Pixels of the target as stored (premultiplied RGBA), top row first. Flushes first.
    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Draw calls issued since the last begin().
    int drawCalls() const { return _drawCalls; }
    // Of the last frame sent: rows of the target that what was drawn first was kept out of.
    int hiddenRows() const { return _hiddenRows; }

private:
    // A vertex whose colour transform is only an alpha multiplier in 0..1.
    struct AlphaVertex {
        float x, y, u, v, alpha;
    };
    enum class Op : std::uint8_t { Clear, Draw, DrawAlpha, Stencil, Cover, Scissor, Hide };
    struct Command {
        Op op;
        bool repeat = false, smooth = false, evenOdd = false;
        bool triangles = false;  // a cover drawn as the stencil's triangle list, not a quad
        const Texture* texture = nullptr;
        std::uint32_t first = 0, count = 0;  // indices (draws) or vertices (stencil, cover)
        std::uint32_t base = 0;              // first vertex a draw's indices refer to
        int x = 0, y = 0, w = 0, h = 0;      // scissor; a hide's rows are y to y + h
        int shownTop = 0, shownBottom = 0;   // rows a draw can still be seen in (set as it is sent)
        std::uint32_t argb = 0;              // clear
    };
    struct Program;

    const Texture* _paintTexture(const Texture* texture, bool& repeat, bool& smooth) const;
    // The last command when it can take `addedVertices` more of the same batch, else a new one.
    Command& _drawCommand(Op op, const Texture* texture, bool repeat, bool smooth, std::size_t addedVertices);
    template <class V, class Indices>
    void _appendTriangles(std::vector<V>& vertices, std::vector<std::uint32_t>& indices, Op op, const Texture* texture,
                          bool repeat, bool smooth, const Vertex* source, std::size_t vertexCount,
                          const Indices& sourceIndices, std::size_t indexCount);
    void _use(const Program& program, GLuint vertexBuffer, std::uint32_t baseVertex);
    // The program that paints a batch (of full or alpha-only vertices), its texture bound if it has one.
    const Program& _paintProgram(const Command& c, bool full);
    void _drawElements(const Command& c, const std::vector<std::uint32_t>& indices, GLuint indexBuffer);
    // Works out, from the last command back, the rows each one can still be seen in.
    void _markShownRows();
    // Keeps the command to its rows; false when none is left.
    bool _keepToShownRows(const Command& c, int& scissorTop, int& scissorBottom);

    std::unique_ptr<Program> _full;
    std::unique_ptr<Program> _alpha;
    std::unique_ptr<Program> _fullColour;   // plain colour: no texture to sample
    std::unique_ptr<Program> _alphaColour;
    std::unique_ptr<Texture> _white;
    GLuint _buffers[4] = {0, 0, 0, 0};  // full vertices, full indices, alpha vertices, alpha indices
    bool _wideIndices = false;         // 32-bit indices, so a frame never splits at 65,535 vertices
    const Program* _current = nullptr;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    int _hiddenRows = 0;
    bool _usesStencil = false;  // the recorded frame draws through the stencil
    bool _hides = false;        // and hides rows from what it drew first

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<AlphaVertex> _alphaVertices;
    std::vector<std::uint32_t> _alphaIndices;
    std::vector<std::uint16_t> _narrow;  // indices as sent without 32-bit index support
    std::vector<Command> _commands;
};

}  // namespace nme::gl
