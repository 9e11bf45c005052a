// Whether a world draws anything that moves with its camera (scroll ratio not 0) over a layer
// fixed to the screen, such as a HUD: the first such visual drawn after one of the layer's visuals,
// in the order the world's render list draws them, or none.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/geom/QORTransform.h"

namespace kqtest {

inline const qorkit::display::QORVisual* sceneryOverScreenLayer(qorkit::QORWorld& world, const qorkit::QORObject& layer) {
    auto inLayer = [&](const qorkit::display::QORVisual& v) {
        for (const qorkit::geom::QORTransform* t = &v.get_currentTransform(); t; t = t->parent)
            if (t == layer.transform.get()) return true;
        return false;
    };
    world.renderList->sort();  // as the next draw does
    bool layerSeen = false;
    for (auto* node = world.renderList->_head; node; node = node->next) {
        const qorkit::display::QORVisual& v = *node->visual;
        if (inLayer(v)) layerSeen = true;
        else if (layerSeen && v.get_scrollRatio() != 0) return &v;
    }
    return nullptr;
}

}  // namespace kqtest
