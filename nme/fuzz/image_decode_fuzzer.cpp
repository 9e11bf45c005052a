// libFuzzer target for the image decoders: any bytes must either decode to a consistent image or
// be refused, never crash, hang or allocate past the size cap.
#include "nme/display/BitmapData.h"
#include "nme/image/ImageDecoder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = nme::image::ImageDecoder::decode({data, size});
    if (!image) return 0;
    if (!nme::image::Image::sizeAllowed(image->width, image->height) ||
        image->rgba.size() != size_t(image->width) * size_t(image->height) * 4)
        std::abort();
    if (!nme::display::BitmapData::fromImage(*image)) std::abort();
    return 0;
}
