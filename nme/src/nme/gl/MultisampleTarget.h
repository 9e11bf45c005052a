// An offscreen framebuffer with 4x multisampled colour and an 8-bit stencil, for smooth edges:
// the picture is drawn here and then resolved (samples averaged) into the real target.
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
    // Averages the samples into `destination` (a framebuffer name, 0 for the window) and binds it.
    void resolveInto(GLuint destination);
    // The last resolved picture, at this target's own size whatever the destination's: binds it
    // for reading. False before anything was resolved.
    bool bindResolvedForReading() const;

private:
    void _release();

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
