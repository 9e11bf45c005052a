// A map world's camera (a journey's, a village's) keeps the open exit's sign in the part of the view
// the HUD leaves clear (below the top pieces, above the notification, inside the screen's sides)
// while the camera follows the monster and the sign would be in view: the view moves just far enough
// (sideways too, to take the sign from under a top piece), without pushing the monster further under
// the HUD or the view past the map's bounds, and where that is not enough it zooms out a little (by a
// factor of 0.75 at most) rather than cut the sign. The framing is eased in and out.
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORVector2D.h"

namespace kqcore::world::map {
class MapWorld;
}

namespace kq2::world {

class ExitFraming : public qorkit::components::QORComponent {
public:
    static constexpr double HUD_GAP = 10;  // screen points between the sign and a HUD piece or an edge
    static constexpr double MIN_ZOOM_FACTOR = 0.75;
    static constexpr double ZOOM_STEP = 0.05;
    static constexpr double SIDE_STEP = 10;  // screen points between the sideways moves tried
    static constexpr double EASING_SECONDS = 0.25;  // time constant of the easing

    struct Framing {
        double dx = 0, dy = 0;  // screen points the view's centre moves
        double zoomFactor = 1;
    };

    Framing current;

    // Runs before the world's camera controller, which applies the framing in the same frame.
    void init(kqcore::world::map::MapWorld* world);
    void update(double dt) override;
    // The framing the view needs around the monster as it stands now.
    Framing goal();

    struct Moves;

private:
    // Where the camera following the monster settles at `zoom` inside the map's bounds, and the moves
    // from there the bounds allow.
    qorkit::geom::QORVector2D _settled(double zoom, Moves& x, Moves& y) const;

    kqcore::world::map::MapWorld* _world = nullptr;  // the owner, which outlives it
};

}  // namespace kq2::world
