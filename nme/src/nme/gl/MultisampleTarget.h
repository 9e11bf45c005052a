// An offscreen framebuffer with 4x multisampled colour and an 8-bit stencil, for smooth edges:
// the picture is drawn here and then resolved (samples averaged) into the real target. Its
// single-sampled resolve buffer can also be drawn into directly, for frames without vector edges.
// Needs a GL ES 3 context; available() tells whether the current one qualifies.
#pragma once

#include "nme/gl/GL.h"

namespace nme::gl {

class MultisampleTarget {
public:
    static bool available();

    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds it for drawing, sized to width x height; false when GL refuses the framebuffer.
    bool bind(int width, int height);
    // Binds it for drawing into its corner of width x height, growing it when smaller (never
    // shrinking: pictures of many sizes share it); false when GL refuses the framebuffer.
    bool bindAtLeast(int width, int height);
    // Binds the single-sampled buffer for drawing, sized to width x height; false when GL refuses it.
    bool bindSingle(int width, int height);
    // Averages the samples into `destination` (a framebuffer name, 0 for the window) and binds it.
    // The picture's bottom-left corner lands at (x, y) of the destination; away from the origin,
    // the rest of the destination is cleared to black first (the bars round a letter-boxed stage).
    void resolveInto(GLuint destination, int x = 0, int y = 0);
    // Averages the samples of the width x height rectangle whose bottom-left corner is (x, y)
    // straight into the same place of `destination`, which must be single-sampled RGBA8 (a
    // texture's framebuffer), and binds it.
    void resolveCornerInto(GLuint destination, int width, int height, int x = 0, int y = 0);
    // Copies what was drawn into the single-sampled buffer to `destination`, as resolveInto does.
    void copySingleInto(GLuint destination, int x = 0, int y = 0);
    // The last resolved (or single-sampled) picture, at this target's own size whatever the
    // destination's: binds it for reading. False before anything was drawn.
    bool bindResolvedForReading() const;

private:
    void _release();
    void _allocate(int width, int height);

    GLuint _fbo = 0;
    GLuint _colour = 0;
    GLuint _stencil = 0;
    // Single-sampled RGBA8: a multisampled resolve needs identical formats, which the window's
    // framebuffer need not have, so samples are averaged here first and then copied on.
    GLuint _resolveFbo = 0;
    GLuint _resolveColour = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace nme::gl
