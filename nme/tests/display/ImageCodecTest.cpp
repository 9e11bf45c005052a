// PNG round trip, JPEG decoding, and refusal of corrupt, truncated, unknown and oversized images.
#include "nme/display/BitmapData.h"
#include "nme/image/ImageDecoder.h"
#include "nme/image/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

using namespace nme::display;
using nme::image::Image;
using nme::image::ImageDecoder;
using nme::image::PngCodec;
using qorkit::Ref;

namespace {

std::vector<uint8_t> pngOf(const BitmapData& b) { return PngCodec::encode(b.toImage()); }

// A JPEG made with libjpeg's encoder: flat 200 grey when `flat`, else a busy pattern whose
// image data outweighs the headers.
std::vector<uint8_t> makeJpeg(int w, int h, bool flat = true) {
    // The zeroed struct gets its error manager before jpeg_create_compress, because that call may
    // already need to report an error through it.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer with malloc and reports it through `mem` and `size`.
    // Both are final after jpeg_finish_compress, so the copy comes after that call, and the buffer
    // is left for this function to free.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3, 200);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The cast wraps modulo 256: byte 40 of scanline 3 is 40 * 7 + 3 * 13 = 319, stored as 63.
        // Neighbouring values differ sharply, so the data compresses badly.
        if (!flat)
            for (size_t i = 0; i < row.size(); ++i) row[i] = uint8_t(i * 7 + cinfo.next_scanline * 13);
        JSAMPROW r = row.data();
        // This call advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

}  // namespace

// The picture is wider than it is high, so swapped axes would show, and its marked pixels include
// two opposite corners and a half-transparent one. Pixels are compared with what `b` returns, not
// with the literals, so only changes made by the round trip count.
TEST(ImageCodec, PngRoundTripKeepsPixelsAndTransparency) {
    BitmapData b(5, 3, true, 0x00000000);
    b.setPixel32(0, 0, 0xFFFF0000);
    b.setPixel32(4, 2, 0xFF00FF7F);
    b.setPixel32(2, 1, 0x80204080);
    std::vector<uint8_t> png = pngOf(b);
    ASSERT_FALSE(png.empty());
    Ref<BitmapData> back = BitmapData::loadFromBytes(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_width(), 5);
    EXPECT_EQ(back->get_height(), 3);
    EXPECT_TRUE(back->get_transparent());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back->getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;

    BitmapData opaque(2, 2, false, 0xFF102030);
    Ref<BitmapData> opaqueBack = BitmapData::loadFromBytes(pngOf(opaque));
    ASSERT_TRUE(opaqueBack);
    EXPECT_FALSE(opaqueBack->get_transparent());
    EXPECT_EQ(opaqueBack->getPixel32(1, 1), 0xFF102030u);
}

TEST(ImageCodec, JpegDecodesOpaque) {
    auto img = ImageDecoder::decode(makeJpeg(16, 8));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 16);
    EXPECT_EQ(img->height, 8);
    EXPECT_FALSE(img->hasAlpha);
    // JPEG is lossy, so the flat 200 may come back a few steps off; alpha is filled in by the
    // decoder and must be exact.
    EXPECT_NEAR(img->rgba[0], 200, 3);
    EXPECT_EQ(img->rgba[3], 255);
}

TEST(ImageCodec, BadBytesDecodeToNothing) {
    BitmapData one(1, 1, true, 0xFFFFFFFF);
    std::vector<uint8_t> png = pngOf(one);
    std::vector<uint8_t> jpeg = makeJpeg(64, 64, false);
    // A valid header claiming a width beyond the cap (its checksum fixed so only the size is wrong).
    std::vector<uint8_t> huge = png;
    uint32_t w = BitmapData::MAX_DIMENSION + 1;
    // The width is a big-endian number at offset 16, after the 8-byte signature, the 4-byte chunk
    // length and the 4-byte chunk type.
    for (int i = 0; i < 4; ++i) huge[16 + i] = uint8_t(w >> (24 - 8 * i));
    // A PNG chunk's checksum covers its type and data: 4 + 13 = 17 bytes from offset 12. It is
    // stored right behind them, at 12 + 17 = 29.
    uint32_t crc = crc32(0, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i) huge[29 + i] = uint8_t(crc >> (24 - 8 * i));
    std::vector<uint8_t> flipped = png;
    flipped[flipped.size() / 2] ^= 0xFF;

    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"damaged png", flipped},
        {"png beyond the size cap", huge},
        {"jpeg marker then junk", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1}},
        {"jpeg cut in its header", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40)},
        {"jpeg cut in its image data", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - jpeg.size() / 4)},
    };
    for (const auto& [what, bytes] : cases) {
        // Both entry points must refuse the same bytes; `what` names the failing case.
        EXPECT_FALSE(ImageDecoder::decode(bytes)) << what;
        EXPECT_FALSE(BitmapData::loadFromBytes(bytes)) << what;
    }
}
