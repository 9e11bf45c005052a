// Whether a world draws anything that moves with its camera (scroll ratio not 0) over a layer
// fixed to the screen, such as a HUD: the first such visual drawn after one of the layer's visuals,
// in the order the world's render list draws them, or none.
#pragma once

#include "kqtest/DrawnOver.h"

namespace kqtest {

inline const qorkit::display::QORVisual* sceneryOverScreenLayer(qorkit::QORWorld& world, const qorkit::QORObject& layer) {
    return drawnAfter(world, layer, [](const qorkit::display::QORVisual& v) { return v.get_scrollRatio() != 0; });
}

}  // namespace kqtest
