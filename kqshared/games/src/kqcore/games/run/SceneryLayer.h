// One parallax layer of a running game's scenery: a fixed ring of pre-made objects re-used as the
// view moves right. An object whose drawn right edge has left the view on the left gets a new random
// depth (scroll ratio) and comes back just beyond the right edge, re-entries spaced by random
// distances of view travel.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/support/QORRingPool.h"

namespace kqcore::games::run {

class SceneryLayer : public qorkit::support::QORRingPool<qorkit::QORObject> {
public:
    double _minSpacing = 0;
    double _maxSpacing = 0;
    double _minScrollRatio = 1;
    double _maxScrollRatio = 1;
    double _nextX = 0;  // the view's right edge must pass it before the next object is placed
    bool _initialised = false;

    // `size` empty slots for the owner to fill.
    void init(int size, double minSpacing, double maxSpacing, double minScrollRatio, double maxScrollRatio);
    // Every frame, with the camera's view in world space.
    void updateForRect(const qorkit::geom::QORRect& rect);
};

}  // namespace kqcore::games::run
