// JPEG decoding through libjpeg(-turbo), straight to RGBA. libjpeg reports errors by longjmp, so
// the decode state lives on the heap and no C++ object is built between setjmp and the jump.
#pragma once

#include "nme/image/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace nme::image {

class JpegDecoder {
public:
    // Empty for bytes that are not a decodable JPEG or exceed the size cap.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
};

}  // namespace nme::image
