// A planet's camera frames what the child is to find (the books on the floor, the balloons'
// pictures) in the part of the view the HUD leaves clear. While the camera follows something and
// the notification covers the bottom of the view, the view is lowered just far enough that every
// findable across the view (wholly between its sides) lies above the notification; where that would
// push the monster, or a findable still clear of them, under the HUD's top pieces, it also zooms
// out a little (by a factor of 0.8 at most) until they fit. The framing is eased in and out when the
// view settles: it is held while the child holds the pointer down (steering the monster, whose walk
// a view moving under the pointer would turn) and while the HUD shows a modal (so that an open book
// goes back to where it came from).
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORRect.h"

#include <vector>

namespace kqcore::world::missions {
class MissionWorld;
}

namespace kq3::world {

class FindablesFraming : public qorkit::components::QORComponent {
public:
    static constexpr double HUD_GAP = 10;  // screen points between a findable and a HUD piece
    static constexpr double MIN_ZOOM_FACTOR = 0.8;
    static constexpr double ZOOM_STEP = 0.05;
    static constexpr double EASING_SECONDS = 0.25;  // time constant of the easing

    struct Framing {
        double lift = 0;  // screen points the view's content rises
        double zoomFactor = 1;
    };

    Framing current;

    // Runs before the planet's camera controller, which applies the framing in the same frame.
    void init(kqcore::world::missions::MissionWorld* planet);
    void update(double dt) override;
    // The framing the view needs with the camera settled where it goes, as the findables lie now.
    Framing goal();

private:
    kqcore::world::missions::MissionWorld* _planet = nullptr;  // the owner, which outlives it
    std::vector<qorkit::geom::QORRect> _findables;              // world bounds; kept to allocate once
};

}  // namespace kq3::world
