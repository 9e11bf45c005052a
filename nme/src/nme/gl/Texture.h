// A GL texture holding premultiplied RGBA pixels, with its wrap and filter state remembered so
// that binding for another mode only touches GL when the mode really changes.
#pragma once

#include "nme/gl/GL.h"

#include <cstdint>

namespace nme::gl {

class Texture {
public:
    // `rgba` is premultiplied, rows top first; null leaves the contents undefined.
    Texture(int width, int height, const std::uint8_t* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void upload(const std::uint8_t* rgba);
    void bind(bool repeat, bool smooth) const;

    GLuint id() const { return _id; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    GLuint _id = 0;
    int _width;
    int _height;
    mutable int _repeat = -1;
    mutable int _smooth = -1;
};

}  // namespace nme::gl
