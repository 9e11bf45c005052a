// PNG decoding and encoding through libpng's simplified API (which contains libpng's own error
// recovery, so bad data returns failure instead of unwinding through our frames).
#pragma once

#include "nme/image/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nme::image {

class PngCodec {
public:
    // Empty for bytes that are not a complete PNG or exceed the size cap.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    // 8-bit RGBA (or RGB when the image has no alpha); empty on failure.
    static std::vector<uint8_t> encode(const Image& image);
};

}  // namespace nme::image
