// Whether a world draws some of one object's visuals over another's: the first visual of `under`
// drawn after one of `cover`'s visuals, in the order the world's render list draws them, or none
// (also when either has no visual in that world).
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/geom/QORTransform.h"

namespace kqtest {

// A visual of the object or of one of its children at any depth.
inline bool drawnFor(const qorkit::display::QORVisual& v, const qorkit::QORObject& object) {
    for (const qorkit::geom::QORTransform* t = &v.get_currentTransform(); t; t = t->parent)
        if (t == object.transform.get()) return true;
    return false;
}

inline const qorkit::display::QORVisual* drawnOver(qorkit::QORWorld& world, const qorkit::QORObject& cover,
                                                   const qorkit::QORObject& under) {
    world.renderList->sort();  // as the next draw does
    bool coverSeen = false;
    for (auto* node = world.renderList->_head; node; node = node->next) {
        const qorkit::display::QORVisual& v = *node->visual;
        if (drawnFor(v, cover)) coverSeen = true;
        else if (coverSeen && drawnFor(v, under)) return &v;
    }
    return nullptr;
}

}  // namespace kqtest
