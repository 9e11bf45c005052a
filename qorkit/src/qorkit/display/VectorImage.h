// The engine's vector graphic: styled paths drawn in order (the first at the back), built by the
// SVG reader, the vector-image JSON reader and drawing code, measured with cached bounds.
#pragma once

#include "qorkit/assets/IAssetDefinition.h"
#include "qorkit/display/StyledPath.h"
#include "qorkit/geom/QORRect.h"

#include <vector>

namespace nme::geom {
class Matrix;
}

namespace qorkit::display {

class VectorImage : public RefCounted, public assets::IAssetDefinition {
public:
    void add(Ref<StyledPath> styledPath) { paths.push_back(std::move(styledPath)); }
    // A new styled path with a new outline moved to (x, y); returns that outline for more drawing.
    Ref<geom::Path> beginPath(double x, double y, uint32_t fillColor = 0, double strokeWidth = 0,
                              uint32_t strokeColor = 0);
    // A closed rectangle with that style (style first, as the text layout calls it); returns it.
    Ref<StyledPath> rect(uint32_t fillColor, double strokeWidth, uint32_t strokeColor, double x, double y,
                         double width, double height);
    const std::vector<Ref<StyledPath>>& iterator() const { return paths; }
    Ref<VectorImage> copy() const;
    VectorImage& transform(const nme::geom::Matrix& m);
    // Bounds are cached once computed; nothing that changes the image clears them.
    void invalidateBounds() {}
    geom::QORRect& getBounds(geom::QORRect& destination);
    Ref<geom::QORRect> getBounds();

    std::vector<Ref<StyledPath>> paths;
    Ref<geom::QORRect> _cachedBounds;
};

}  // namespace qorkit::display
