// A decoded image in straight (not premultiplied) RGBA, rows top to bottom; what the decoders
// produce and the PNG encoder takes, independent of the display list so any thread may hold one.
#pragma once

#include <cstdint>
#include <vector>

namespace nme::image {

struct Image {
    // Largest side and largest pixel count accepted anywhere (decoding and new bitmaps), so a
    // hostile header cannot make us allocate gigabytes.
    static constexpr int MAX_DIMENSION = 8192;
    static constexpr int64_t MAX_PIXELS = 8192LL * 4096;
    static bool sizeAllowed(int64_t width, int64_t height) {
        return width > 0 && height > 0 && width <= MAX_DIMENSION && height <= MAX_DIMENSION &&
               width * height <= MAX_PIXELS;
    }

    int width = 0;
    int height = 0;
    bool hasAlpha = true;
    std::vector<uint8_t> rgba;
};

}  // namespace nme::image
