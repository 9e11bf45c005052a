// One change to one layer in a clip keyframe: new content (character id), matrix and colour transform.
#pragma once

#include "nme/geom/ColorTransform.h"
#include "nme/geom/Matrix.h"
#include "qorkit/runtime/Dynamic.h"

#include <optional>

namespace qorkit::display {

class QORClipFrameUpdateData : public RefCounted {
public:
    // Raises the field readers' error when "depth" is missing.
    void init(const Dynamic& json);

    int layer = 0;
    int cid = 0;  // 0 keeps the layer's content, −1 clears it
    std::optional<nme::geom::Matrix> transform;
    int clipDepth = 0;  // kept from the file; playback does not mask layers
    std::optional<nme::geom::ColorTransform> colorTransform;
};

}  // namespace qorkit::display
