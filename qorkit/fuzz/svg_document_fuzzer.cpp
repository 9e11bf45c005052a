// SVG documents from outside bytes: parse the XML, read the document with every element id, measure
// the drawing and each registered image.
#include "qorkit/display/SVGData.h"

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) return 0;
    Ref<display::SVGData> svg = make<display::SVGData>(doc);
    if (svg->image) svg->image->getBounds();
    for (const auto& [id, image] : svg->_imagesById)
        if (svg->getImage(id)) image->getBounds();
    return 0;
}
