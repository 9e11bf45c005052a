// Where a planet intro looks: a view that shows world rectangles whole in the part of the screen the
// HUD leaves clear (below its top row, above the hint or the screen's bottom while the hint is away),
// as near the zoom the scene asks for as the map's bounds allow, zooming out rather than cutting.
// The intro moves the camera there itself, so the planet's framing only lets its own zoom go.
#pragma once

#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

#include <vector>

namespace kqcore::world {
class CameraController;
}
namespace kqcore::world::missions {
class MissionWorld;
}

namespace kq3::world::missions {

struct IntroView {
    static constexpr double MARGIN = 20;  // world points left round what is shown
    static constexpr double MIN_ZOOM_FACTOR = 0.5;
    static constexpr double ZOOM_STEP = 0.05;

    qorkit::geom::QORVector2D centre;
    double zoom = 1;
    bool fits = false;  // everything shown lies in the clear part

    // The view of the rectangles (one at least) on the planet's screen; when none fits, the last one
    // tried (the rectangles centred in the clear part at the least zoom).
    static IntroView of(kqcore::world::missions::MissionWorld& planet, const std::vector<qorkit::geom::QORRect>& shown,
                        double wishedZoom);
    // The view of `shown` in which each of `others` lies whole in the clear part or wholly out of it,
    // none cut by the HUD or the screen's edge: of them all when that fits, else as many of `others`
    // whole as the zoom nearest the wished one allows. When none fits, the view `of` them all.
    static IntroView keeping(kqcore::world::missions::MissionWorld& planet, const std::vector<qorkit::geom::QORRect>& shown,
                             const std::vector<qorkit::geom::QORRect>& others, double wishedZoom);
    // Pans and zooms the camera there over `seconds`.
    void lookThere(kqcore::world::CameraController& camera, double seconds) const;
};

}  // namespace kq3::world::missions
