/*
 * Recognises an image by its leading bytes, not by a file name, and hands all of the bytes to the
 * matching decoder.
 */
#include "nme/image/ImageDecoder.h"

#include "nme/image/JpegDecoder.h"
#include "nme/image/PngCodec.h"

#include <algorithm>

namespace nme::image {

const char* ImageDecoder::formatOf(std::span<const uint8_t> bytes) {
    static constexpr uint8_t png[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(std::begin(png), std::end(png), bytes.begin())) return "PNG";
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return "JPEG";
    return nullptr;
}

std::optional<Image> ImageDecoder::decode(std::span<const uint8_t> bytes) {
    const char* format = formatOf(bytes);
    if (!format) return std::nullopt;
    // formatOf() returns just two names, so the first letter decides; a third format starting with
    // P would break this.
    return format[0] == 'P' ? PngCodec::decode(bytes) : JpegDecoder::decode(bytes);
}

}  // namespace nme::image
