/*
 * Converts between PNG bytes and Image through libpng's png_image struct, with two calls in each
 * direction: the first gives the size, the second fills a buffer of that size. Both directions ask
 * Image::sizeAllowed before any pixel memory is allocated.
 */
#include "nme/image/PngCodec.h"

#include <png.h>

namespace nme::image {

std::optional<Image> PngCodec::decode(std::span<const uint8_t> bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (!Image::sizeAllowed(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image out;
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    // Must be read before format is overwritten: up to here it describes the file, from the next
    // line on the layout libpng is asked to produce.
    out.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return out;
}

std::vector<uint8_t> PngCodec::encode(const Image& image) {
    if (!Image::sizeAllowed(image.width, image.height) ||
        image.rgba.size() < size_t(image.width) * size_t(image.height) * 4)
        return {};
    std::vector<uint8_t> pixels;
    const uint8_t* source = image.rgba.data();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Without alpha the pixels are repacked from four bytes to three, so RGBA RGBA becomes RGB RGB
    // and the fourth byte is dropped.
    if (!image.hasAlpha) {
        png.format = PNG_FORMAT_RGB;
        pixels.reserve(size_t(image.width) * image.height * 3);
        for (size_t i = 0; i < size_t(image.width) * image.height; ++i)
            pixels.insert(pixels.end(), image.rgba.begin() + i * 4, image.rgba.begin() + i * 4 + 3);
        source = pixels.data();
    }
    // A null buffer makes libpng report the byte count alone; the second call writes, and size
    // then holds what was really used.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, source, 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, source, 0, nullptr)) return {};
    out.resize(size);
    return out;
}

}  // namespace nme::image
