// A planet's camera holds still and frames what the child needs in the clear part of the screen:
// the band between the HUD's top row (round buttons, star counter) and its notification, or the
// screen's bottom while the notification is away. What the child needs is the monster and, once
// their middle is on the screen, the books on the floor, the balloons, an open sign's text and the
// capsules laid out in the world (the stepping stones to choose, a spell's sentences); and the
// balloons of a gate whose note the hint shows, wherever they are: the child is told to tap them.
// The planet holds a gate's note back until `canFrameWith` says its balloons fit in with the rest.
//
// While the camera follows something, the view stays where it is as long as all of them lie in the
// clear part. When the monster leaves it, or something it needs could be brought into it, the view
// is framed again once, eased: the followed thing back in the middle of the screen, then moved just
// far enough that everything needed lies in the clear part, zooming out (down to MIN_ZOOM_FACTOR)
// rather than cutting. When even that cannot hold it all, the clear part widens to what each one
// has over its own columns (up to the screen's top between the top row's corner pieces); the
// followed thing stays whole there and the rest is framed so the child misses the least of it: each
// one whole, or with its middle clear, or else off the screen rather than half under the HUD. A thing newly
// followed (a gate taking the view as she comes into its reach, the planet's camera after an intro)
// takes the view over as it is while that shows all it needs.
// Nothing moves while the pointer is down (the view would move the thing pressed, or turn the
// monster it steers) unless the monster comes to the screen's edge, nor while the HUD shows a modal
// (an open book goes back to where it came from).
#pragma once

#include "qorkit/components/QORComponent.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORObject;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::world {
class CameraController;
}
namespace kqcore::world::missions {
class MissionWorld;
}

namespace kq3::world {
namespace objects {
class Balloon;
}

class FindablesFraming : public qorkit::components::QORComponent {
public:
    static constexpr double HUD_GAP = 10;  // screen points between what is needed and a HUD piece
    static constexpr double MIN_ZOOM_FACTOR = 0.6;
    static constexpr double ZOOM_STEP = 0.05;
    static constexpr double REFRAME_SECONDS = 0.6;  // one re-framing, eased in and out
    static constexpr double SETTLED = 0.5;          // world points (and a zoom of 1/1000) that count as there
    static constexpr double DRIFT = 10;  // screen points a needed thing may drift out: a balloon bobs 10
    // Screen points from the screen's edge within which the monster steered by a press moves the view:
    // she stops short of the pointer, so one held at the edge could not otherwise take her past it.
    static constexpr double EDGE_REACH = 40;

    struct Framing {
        qorkit::geom::QORVector2D centre;  // the world point in the middle of the view
        double zoomFactor = 1;             // on the camera's own zoom
        bool fitsAll = true;               // everything needed lies in the clear part
        double missed = 0;                 // how much of it the child missed when it was framed, in pictures
    };

    Framing current;  // what the view shows
    Framing held;     // where the view goes, and then stays

    // Runs before the planet's camera controller, which applies the framing in the same frame.
    void init(kqcore::world::missions::MissionWorld* planet);
    void update(double dt) override;
    // The screen rectangle the HUD leaves clear across the screen. It reads the HUD's pieces for
    // `_clearOver` as well.
    qorkit::geom::QORRect clearPart();
    // The framing the followed thing needs for what is `needed` (from `_neededAround`, the
    // followed thing first), as everything lies now.
    Framing goal(const std::vector<qorkit::geom::QORRect>& needed);
    // Whether these balloons' pictures can lie in the clear part with all the followed thing needs now.
    bool canFrameWith(const std::vector<qorkit::Ref<objects::Balloon>>& balloons);

private:
    kqcore::world::missions::MissionWorld* _planet = nullptr;  // the owner, which outlives it
    qorkit::QORObject* _followed = nullptr;                     // compared only, never dereferenced
    std::vector<qorkit::geom::QORRect> _findables;              // world bounds; kept to allocate once
    std::vector<qorkit::geom::QORRect> _asked;  // the pictures of the balloons the hint asks for
    std::vector<qorkit::geom::QORRect> _needed;
    std::vector<qorkit::geom::QORRect> _withBalloons;  // what `canFrameWith` tries
    std::vector<double> _shiftsX, _shiftsY;  // for framing what fits of what is needed
    std::vector<qorkit::geom::QORRect> _hudTop;  // the HUD's top pieces, in screen points, as `clearPart` found them
    qorkit::geom::QORRect _hudPanel;             // where its notification rests (0 wide: none)
    Framing _from;           // where the view was when it was last framed again
    double _easedFor = 0;    // seconds of that re-framing played (a press or a modal pauses it)
    bool _framedUnderPress = false;  // that re-framing began while the pointer was down, and it still is

    // The view where the camera shows it now becomes `current`.
    void _takeOver(kqcore::world::CameraController& camera);
    // The framing that holds all that is `needed` in the clear part, zoomed out least; none when no
    // zoom down to MIN_ZOOM_FACTOR does.
    std::optional<Framing> _fittingAll(const std::vector<qorkit::geom::QORRect>& needed);
    void _reframe(const Framing& to);
    void _ease(double dt);

    // A balloon of a closed gate whose note is the hint shown: the child is being asked to tap it.
    static bool _askedFor(const objects::Balloon& balloon, const std::optional<std::string>& hint);
    // Not all of what is needed fits: the followed thing (with the balloon she carries, and where her
    // walk takes her) whole in its `_roomFor` and the least of the rest `_missed`, zoomed out least,
    // then moved least from the followed thing in the middle. None when the followed thing cannot
    // be framed whole.
    std::optional<Framing> _asMuchAsFits(const std::vector<qorkit::geom::QORRect>& needed);
    // A framing that cannot hold all that is needed is taken in place of the held one when it misses
    // clearly less of it than the held one does (DRIFT loose).
    bool _mends(const Framing& to, const std::vector<qorkit::geom::QORRect>& needed) const;
    // How much of what is needed the child misses, in pictures. One with its middle in the clear part
    // over its columns (`slack` screen points loose) is seen and tapped there: it misses the share of
    // it outside. One with its middle out of it is missed whole, and half as much again with its
    // middle under the HUD: what cannot be seen is kept off the screen rather than half under the HUD.
    double _missed(const std::vector<qorkit::geom::QORRect>& needed, const qorkit::geom::QORVector2D& centre, double z,
                   double slack) const;
    // The clear part over the columns of the screen rectangle `s`, `slack` screen points looser: below
    // the top pieces over them (or HUD_GAP below the screen's top) and above the notification where
    // it spans them, as the last `clearPart()` found the HUD. Across the whole screen it is
    // `clearPart()`.
    qorkit::geom::QORRect _clearOver(const qorkit::geom::QORRect& s, double slack) const;
    // Where the followed thing `s` (screen points, with `_ahead`) is kept when not all fits: the
    // clear part over its columns, less up to DRIFT on each side where it has room (a balloon she
    // carries swings as she walks, and at the edge it would frame the view again at every step).
    qorkit::geom::QORRect _roomFor(const qorkit::geom::QORRect& s) const;
    // The followed monster's world rectangle with where her walk takes it while a framing eases in:
    // where she stands is not kept clear of the HUD's pieces by the band, so the view makes room
    // ahead of her. The rectangle itself for anything else followed.
    qorkit::geom::QORRect _ahead(const qorkit::geom::QORRect& world) const;
    // Whether the world rectangle lies where the held framing keeps it, `slack` screen points loose:
    // the clear part across the screen when the framing holds all that is needed, else the clear
    // part over its own columns (the followed thing `_ahead`).
    bool _kept(const qorkit::geom::QORRect& world, bool followedThing, const qorkit::geom::QORVector2D& centre, double z,
               double slack) const;
    void _gatherFindables();
    // What the followed thing needs: the world rectangles `_neededAt` the view centred on it (as the
    // map's edges let it) at the camera's own zoom. Zooming out to fit them must not bring more in.
    const std::vector<qorkit::geom::QORRect>& _neededAround();
    // The world rectangles needed with the view at `centre` and zoom `z`: the followed thing, the
    // monster, the findables whose middle is on the screen and the balloons the hint asks for.
    const std::vector<qorkit::geom::QORRect>& _neededAt(const qorkit::geom::QORVector2D& centre, double z);
    // The monster's world bounds with the picture of the balloon she carries, which is needed with her.
    qorkit::geom::QORRect _withCarried(kqcore::monster::Monster& monster) const;
    bool _inside(const qorkit::geom::QORRect& world, const qorkit::geom::QORVector2D& centre, double z,
                 const qorkit::geom::QORRect& clear) const;
    qorkit::geom::QORRect _onScreen(const qorkit::geom::QORRect& world, const qorkit::geom::QORVector2D& centre,
                                    double z) const;
    void _keepInBounds(qorkit::geom::QORVector2D& centre, double z) const;
    double _zoom(double factor) const;
};

}  // namespace kq3::world
