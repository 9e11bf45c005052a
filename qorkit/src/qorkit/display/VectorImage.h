// A vector image: styled paths in drawing order, as clip libraries and SVG files describe them.
#pragma once

#include "qorkit/assets/IAssetDefinition.h"
#include "qorkit/geom/Path.h"

#include <cstdint>
#include <vector>

namespace qorkit::display {

class StyledPath : public RefCounted {
public:
    double strokeWidth = 0;    // 0 or less: no stroke
    uint32_t strokeColor = 0;  // RGB in the low 24 bits
    uint32_t fillColor = 0;    // ARGB; alpha 0 means no fill
    Ref<geom::Path> path = make<geom::Path>();
};

class VectorImage : public RefCounted, public assets::IAssetDefinition {
public:
    // Adds a closed rectangle path with that style; returns the last styled path of the image.
    Ref<StyledPath> rect(uint32_t fillColor, double strokeWidth, uint32_t strokeColor, double x, double y,
                         double width, double height);

    std::vector<Ref<StyledPath>> paths;
};

}  // namespace qorkit::display
