// Multisampled framebuffer objects and their two-step resolve.
#include "nme/gl/MultisampleTarget.h"

#include <algorithm>
#include <cstring>

namespace nme::gl {

namespace {
// Draws go into a multisampled framebuffer or, through bindSingle, straight into a plain one of
// the same size. Every bind call allocates as needed, leaves its framebuffer bound and reports
// completeness. Resolving goes through the plain buffer and on to the destination, except for
// resolveCornerInto, which goes there directly. Both framebuffers share one recorded size, so
// reallocating either replaces both and loses their pictures. All calls need the GL context
// current.
constexpr GLsizei kSamples = 4;
}

bool MultisampleTarget::available() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The prefix is ten characters long, so index 10 holds the major version digit: "OpenGL ES
    // 3.0" gives '3' and passes, "OpenGL ES 2.0" gives '2' and fails. This comes before the sample
    // query because GL_MAX_SAMPLES needs ES 3.
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') return false;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    return maxSamples >= kSamples;
}

MultisampleTarget::~MultisampleTarget() { _release(); }

void MultisampleTarget::_release() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_colour) glDeleteRenderbuffers(1, &_colour);
    if (_stencil) glDeleteRenderbuffers(1, &_stencil);
    if (_resolveFbo) glDeleteFramebuffers(1, &_resolveFbo);
    if (_resolveColour) glDeleteRenderbuffers(1, &_resolveColour);
    // Zeroed names make a second release harmless and force the next _allocate to create
    // everything again.
    _fbo = _colour = _stencil = _resolveFbo = _resolveColour = 0;
    _width = _height = 0;
}

void MultisampleTarget::_allocate(int width, int height) {
    if (width == _width && height == _height && _fbo) return;
    _release();
    glGenRenderbuffers(1, &_colour);
    glBindRenderbuffer(GL_RENDERBUFFER, _colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    // The stencil has the same sample count as the colour buffer, without which the framebuffer
    // would be incomplete.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    glGenRenderbuffers(1, &_resolveColour);
    glBindRenderbuffer(GL_RENDERBUFFER, _resolveColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColour);
    _width = width;
    _height = height;
}

bool MultisampleTarget::bind(int width, int height) {
    _allocate(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool MultisampleTarget::bindAtLeast(int width, int height) {
    // Each side grows on its own: holding 200 x 100 and asked for 100 x 300, it becomes 200 x 300.
    if (width > _width || height > _height || !_fbo) _allocate(std::max(width, _width), std::max(height, _height));
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool MultisampleTarget::bindSingle(int width, int height) {
    _allocate(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void MultisampleTarget::resolveInto(GLuint destination, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    // A multisampled blit may not move or scale, so both rectangles match; any offset waits for
    // the second copy.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    copySingleInto(destination, x, y);
}

void MultisampleTarget::resolveCornerInto(GLuint destination, int width, int height, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // This skips the resolve buffer, so bindResolvedForReading will not show this picture.
    glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void MultisampleTarget::copySingleInto(GLuint destination, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    if (x != 0 || y != 0) {
        // glClear obeys the scissor, which would keep it from the bars. The test stays off
        // afterwards.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

bool MultisampleTarget::bindResolvedForReading() const {
    // Name 0 would bind the default framebuffer instead.
    if (!_resolveFbo) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    return true;
}

}  // namespace nme::gl
