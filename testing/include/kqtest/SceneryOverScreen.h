// Whether a world draws anything that moves with its camera (scroll ratio not 0) over a layer
// fixed to the screen, such as a HUD: the first such visual drawn after one of the layer's visuals,
// in the order the world's render list draws them, or none.
#pragma once

#include "kqtest/DrawnOver.h"

namespace kqtest {

inline const qorkit::display::QORVisual* sceneryOverScreenLayer(qorkit::QORWorld& world, const qorkit::QORObject& layer) {
    world.renderList->sort();  // as the next draw does
    bool layerSeen = false;
    for (auto* node = world.renderList->_head; node; node = node->next) {
        const qorkit::display::QORVisual& v = *node->visual;
        if (drawnFor(v, layer)) layerSeen = true;
        else if (layerSeen && v.get_scrollRatio() != 0) return &v;
    }
    return nullptr;
}

}  // namespace kqtest
