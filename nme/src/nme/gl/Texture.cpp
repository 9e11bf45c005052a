// Texture creation, upload and wrap/filter state.
#include "nme/gl/Texture.h"

namespace nme::gl {

// The pixels pass through as given. A null `rgba` only allocates storage, to be drawn into or
// uploaded to later.
Texture::Texture(int width, int height, const std::uint8_t* rgba) : _width(width), _height(height) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Both remembered modes start at -1, which equals neither 0 nor 1, so this first bind sets
    // wrap and filter. Without it GL's default minifying filter would expect mipmaps, which are
    // not made here.
    bind(false, true);
}

Texture::~Texture() { glDeleteTextures(1, &_id); }

// Overwrites the whole image in its existing storage, so `rgba` must hold width x height x 4
// bytes.
void Texture::upload(const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::bind(bool repeat, bool smooth) const {
    glBindTexture(GL_TEXTURE_2D, _id);
    if (_repeat != int(repeat)) {
        GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        _repeat = repeat;
    }
    if (_smooth != int(smooth)) {
        GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        _smooth = smooth;
    }
}

}  // namespace nme::gl
