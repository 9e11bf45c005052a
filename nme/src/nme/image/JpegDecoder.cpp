/*
 * Decodes a JPEG held in memory into RGBA rows and turns libjpeg's failures into an empty result.
 * decode() sets up libjpeg and its handlers, run() does the reading, and the handlers find their
 * State through client_data. A fatal error jumps from onError back into run(), while a premature
 * end only sets a flag that decode() checks afterwards.
 */
#include "nme/image/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

namespace nme::image {

namespace {

struct State {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    std::jmp_buf jump;
    bool truncated = false;
    Image image;
};

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto* state = reinterpret_cast<State*>(cinfo->client_data);
    std::longjmp(state->jump, 1);
}

// Corrupt files are an expected outcome; the caller reports them, libjpeg should not print.
void silent(j_common_ptr) {}

// libjpeg pads a file that ends early with grey and calls it a warning; for us it is a bad file.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<State*>(cinfo->client_data)->truncated = true;
}

bool run(State& s, std::span<const uint8_t> bytes) {
    // setjmp returns 0 at first and 1 when onError jumps here.
    if (setjmp(s.jump)) return false;
    jpeg_mem_src(&s.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&s.cinfo, TRUE) != JPEG_HEADER_OK) return false;
    // The header alone gives the size, so this precedes the allocation: at 8192 x 4096 the buffer
    // takes 134,217,728 bytes.
    if (!Image::sizeAllowed(s.cinfo.image_width, s.cinfo.image_height)) return false;
    s.cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&s.cinfo);
    s.image.width = static_cast<int>(s.cinfo.output_width);
    s.image.height = static_cast<int>(s.cinfo.output_height);
    s.image.hasAlpha = false;
    s.image.rgba.resize(size_t(s.image.width) * s.image.height * 4);
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        JSAMPROW row = s.image.rgba.data() + size_t(s.cinfo.output_scanline) * s.image.width * 4;
        // Each call advances output_scanline, which moves `row` on and ends the loop.
        jpeg_read_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

}  // namespace

std::optional<Image> JpegDecoder::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    auto state = std::make_unique<State>();
    state->cinfo.err = jpeg_std_error(&state->err);
    state->err.error_exit = onError;
    state->err.output_message = silent;
    state->err.emit_message = onMessage;
    state->cinfo.client_data = state.get();
    jpeg_create_decompress(&state->cinfo);
    bool ok = run(*state, bytes);
    // Runs whether run() succeeded or not, to free libjpeg's memory.
    jpeg_destroy_decompress(&state->cinfo);
    if (!ok || state->truncated) return std::nullopt;
    return std::move(state->image);
}

}  // namespace nme::image
