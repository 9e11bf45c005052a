// Vector-image JSON from outside bytes (an array of styled paths with the comma-separated path text):
// read it, then measure and copy the image.
#include "qorkit/assets/QORAssets.h"
#include "nme/geom/Matrix.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    Dynamic json;
    try {
        json = Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Error&) {
        return 0;
    }
    Ref<display::VectorImage> image = assets::QORAssets::parseVectorImage(json);
    image->getBounds();
    image->copy()->transform(nme::geom::Matrix(2, 0, 0, 2, 1, 1));
    for (const auto& sp : image->paths) sp->path->getSubPaths();
    return 0;
}
