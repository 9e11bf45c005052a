// One outline of a vector image with its style: stroke width, stroke and fill colours as 0xAARRGGBB
// (an opacity is kept as the colour's alpha byte; fill alpha 0 means no fill).
#pragma once

#include "qorkit/geom/Path.h"

#include <cstdint>

namespace qorkit::geom {
class QORRect;
}

namespace qorkit::display {

class StyledPath : public RefCounted {
public:
    Ref<StyledPath> copy() const;
    // The path's bounds widened by the stroke; null (destination unchanged) when there are none.
    geom::QORRect* getBounds(geom::QORRect& destination) const;
    Ref<geom::QORRect> getBounds() const;

    double strokeWidth = 0;    // no stroke unless above 0
    uint32_t strokeColor = 0;  // drawn opaque: only the low 24 bits are used
    uint32_t fillColor = 0;
    // A new styled path starts with an empty outline, so drawing code never meets a missing one.
    Ref<geom::Path> path = make<geom::Path>();
};

}  // namespace qorkit::display
