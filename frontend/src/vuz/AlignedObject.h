// An object kept at a fraction of the front end's area (a corner button, the logo), with the
// horizontal shift that keeps objects of the same alignment apart and its own component styles.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Ref.h"

#include <optional>

namespace vuz {

class AlignedObject : public qorkit::RefCounted {
public:
    qorkit::Ref<qorkit::QORObject> obj;
    double alignX = 0;
    double alignY = 0;
    double offsetX = 0;
    double offsetY = 0;
    // Negative infinity while it is being recomputed.
    double overlapX = 0;
    qorkit::geom::QORRect localBounds;
    std::optional<int> styleIn;
    std::optional<int> styleOut;
};

}  // namespace vuz
