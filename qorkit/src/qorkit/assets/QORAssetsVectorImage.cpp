// The asset manager's vector-image JSON reader: an array of styled paths with "fill", "fill_opacity",
// "stroke", "stroke_opacity", "stroke_width" and the comma-separated "path" text. Values of the wrong
// type fall back to their defaults; it never fails.
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/helpers/QORParseUtils.h"

#include <algorithm>
#include <cmath>

namespace qorkit::assets {

namespace {

using helpers::QORParseUtils;

uint32_t colourWithOpacity(const Dynamic& element, const char* colourKey, const char* opacityKey) {
    const int32_t rgb = QORParseUtils::extractInt(element, colourKey, false, -1);
    if (rgb == -1) return 0;
    const double opacity = QORParseUtils::extractFloat(element, opacityKey, false, 1);
    const double alpha = std::clamp(std::floor(opacity * 255 + 0.5), 0.0, 255.0);
    return (static_cast<uint32_t>(rgb) & 0xFFFFFF) | (static_cast<uint32_t>(alpha) << 24);
}

}  // namespace

Ref<display::VectorImage> QORAssets::parseVectorImage(const Dynamic& description) {
    Ref<display::VectorImage> image = make<display::VectorImage>();
    if (!description.isArray()) return image;
    for (const Dynamic& element : description.asArray()) {
        Ref<display::StyledPath> sp = make<display::StyledPath>();
        sp->fillColor = colourWithOpacity(element, "fill", "fill_opacity");
        sp->strokeColor = colourWithOpacity(element, "stroke", "stroke_opacity");
        sp->strokeWidth = QORParseUtils::extractFloat(element, "stroke_width", false, 0);
        const Dynamic text = QORParseUtils::field(element, "path");
        // Without a "path" the styled path keeps its empty outline, so drawing never meets a null one.
        if (!text.isNullOrUndefined()) {
            const std::string s = text.isString() ? text.asString() : text.toString();
            sp->path = geom::Path::fromString(std::string_view(s));
        }
        image->add(sp);
    }
    return image;
}

}  // namespace qorkit::assets
