// SVG path data, point lists, colours, transforms and styles from outside text; the read path is
// then measured and flattened.
#include "qorkit/display/SVGData.h"

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    static tinyxml2::XMLDocument empty;
    static Ref<display::SVGData> reader = make<display::SVGData>(empty);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (Ref<geom::Path> p = reader->parsePath(text)) {
        p->getBounds();
        p->getLength();
        p->getPolyLineFixed(4, true);
        if (p->nodeCount < 64) p->getPolyLine();
    }
    display::SVGData::parsePoints(text)->getBounds();
    reader->parseColor(text);
    display::SVGData::parseTransform(text);
    display::SVGData::parseStyles(text);
    return 0;
}
