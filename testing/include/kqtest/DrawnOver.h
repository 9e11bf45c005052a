// What a world draws over what, in the order its render list draws them: the first visual that
// meets a test and is drawn after one of an object's visuals (`drawnAfter`), the first visual of
// `under` drawn over `cover` (`drawnOver`), or none (also when either has no visual in that world).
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

template <class Test>
const qorkit::display::QORVisual* drawnAfter(qorkit::QORWorld& world, const qorkit::QORObject& first, Test test) {
    world.renderList->sort();  // as the next draw does
    bool firstSeen = false;
    for (auto* node = world.renderList->_head; node; node = node->next) {
        const qorkit::display::QORVisual& v = *node->visual;
        if (drawnFor(v, first)) firstSeen = true;
        else if (firstSeen && test(v)) return &v;
    }
    return nullptr;
}

inline const qorkit::display::QORVisual* drawnOver(qorkit::QORWorld& world, const qorkit::QORObject& cover,
                                                   const qorkit::QORObject& under) {
    return drawnAfter(world, cover, [&](const qorkit::display::QORVisual& v) { return drawnFor(v, under); });
}

}  // namespace kqtest
