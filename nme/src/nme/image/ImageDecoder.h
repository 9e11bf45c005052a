// Picks the decoder from the first bytes (PNG or JPEG signature). Safe on any thread.
#pragma once

#include "nme/image/Image.h"

#include <cstdint>
#include <optional>
#include <span>

namespace nme::image {

class ImageDecoder {
public:
    // Empty for unknown formats, corrupt data and images beyond the size cap.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    // "PNG" or "JPEG" by the signature; null for any other bytes.
    static const char* formatOf(std::span<const uint8_t> bytes);
};

}  // namespace nme::image
