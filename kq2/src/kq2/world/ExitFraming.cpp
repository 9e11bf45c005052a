#include "kq2/world/ExitFraming.h"

#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/WorldObject.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kq2::world {

using qorkit::geom::QORRect;

// The moves of the view's centre along one axis, in screen points, that keep what it must keep in place.
struct ExitFraming::Moves {
    double lo, hi;
    void keep(double from, double to) {
        lo = std::max(lo, from);
        hi = std::min(hi, to);
    }
    double least() const { return std::clamp(0.0, lo, hi); }
    // The move these allow nearest to the least one `wanted` allows (the exact one when both can hold).
    double nearest(const Moves& wanted) const {
        return std::clamp(std::clamp(0.0, wanted.lo, std::max(wanted.lo, wanted.hi)), lo, hi);
    }
    bool allows(const Moves& wanted) const { return std::max(lo, wanted.lo) <= std::min(hi, wanted.hi); }
};

namespace {

// The moves that keep a view of `size` world points at `zoom` around `centre` inside [start, end].
ExitFraming::Moves withinBounds(double centre, double size, double zoom, double start, double end) {
    const double half = size / (2 * zoom);
    if (end - start < 2 * half) {  // the view is wider than the map: the camera centres it
        const double middle = ((start + end) / 2 - centre) * zoom;
        return {middle, middle};
    }
    return {(start + half - centre) * zoom, (end - half - centre) * zoom};
}

}  // namespace

void ExitFraming::init(kqcore::world::map::MapWorld* world) {
    QORComponent::init();
    priority = -1;
    _world = world;
}

void ExitFraming::update(double dt) {
    QORComponent::update(dt);
    kqcore::world::CameraController* camera = _world->cameraController.get();
    if (!camera) return;
    const bool following = camera->get_target() != nullptr;
    // A scene frames what it shows itself.
    const Framing want = following && !_world->get_cutscenePlaying() ? goal() : Framing{};
    const double k = 1 - std::exp(-dt / EASING_SECONDS);
    current.dx += (want.dx - current.dx) * k;
    current.dy += (want.dy - current.dy) * k;
    current.zoomFactor += (want.zoomFactor - current.zoomFactor) * k;
    camera->framingZoom = current.zoomFactor;
    if (!following) return;
    // The move from where the camera settles inside the map's bounds, which it would move to anyway.
    const double z = camera->get_destinationZoom() * current.zoomFactor;
    const qorkit::geom::QORVector2D& target = camera->get_target()->get_position();
    Moves x, y;
    const qorkit::geom::QORVector2D settled = _settled(z, x, y);
    camera->targetOffset->set(settled.x - target.x + current.dx / z, settled.y - target.y + current.dy / z);
}

qorkit::geom::QORVector2D ExitFraming::_settled(double zoom, Moves& x, Moves& y) const {
    kqcore::world::CameraController& camera = *_world->cameraController;
    qorkit::geom::QORVector2D centre = camera.get_target()->get_position();
    x = {-INFINITY, INFINITY};
    y = {-INFINITY, INFINITY};
    if (const QORRect* b = camera.bounds.get()) {
        x = withinBounds(centre.x, camera.camera->viewportWidth, zoom, b->x, b->x + b->width);
        y = withinBounds(centre.y, camera.camera->viewportHeight, zoom, b->y, b->y + b->height);
        centre.x += x.least() / zoom;
        centre.y += y.least() / zoom;
        x = {x.lo - x.least(), x.hi - x.least()};
        y = {y.lo - y.least(), y.hi - y.least()};
    }
    return centre;
}

ExitFraming::Framing ExitFraming::goal() {
    kqcore::world::WorldObject* exit = _world->_exit.get();
    kqcore::world::CameraController& camera = *_world->cameraController;
    // A village's exit, shut until its ending, is nothing the child looks for yet.
    if (!exit || !exit->get_autoActivate() || !camera.get_target() || exit->get_alpha() <= 0) return {};
    kqcore::world::UIController& hud = *_world->ui;
    const double w = camera.camera->viewportWidth, h = camera.camera->viewportHeight;
    QORRect sign, monster;
    exit->getBoundsWorld(sign, true);
    _world->get_monster()->getBoundsWorld(monster, true);
    // The moves that bring a screen rectangle inside the clear part of the screen.
    auto clearMoves = [&](const QORRect& r) {
        const QORRect columns(r.x, 0, r.width, h);
        return std::pair<Moves, Moves>{
            {r.x + r.width - (w - HUD_GAP), r.x - HUD_GAP},
            {r.y + r.height - std::min(h - HUD_GAP, hud.clearBottomAbovePieces(columns, HUD_GAP)),
             r.y - std::max(HUD_GAP, hud.clearTopBelowPieces(columns, HUD_GAP))}};
    };
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = camera.get_destinationZoom() * factor;
        Moves x, y;
        const qorkit::geom::QORVector2D settled = _settled(z, x, y);
        const double cx = settled.x, cy = settled.y;
        auto onScreen = [&](const QORRect& r) {
            return QORRect((r.x - cx) * z + w / 2, (r.y - cy) * z + h / 2, r.width * z, r.height * z);
        };
        const QORRect s = onScreen(sign);
        if (factor == 1 && (s.x >= w || s.x + s.width <= 0 || s.y >= h || s.y + s.height <= 0)) return {};
        const Moves signX = clearMoves(s).first;
        // The monster goes no further under the HUD or towards an edge than it already is.
        const auto [monsterX, monsterY] = clearMoves(onScreen(monster));
        x.keep(std::min(0.0, monsterX.lo), std::max(0.0, monsterX.hi));
        y.keep(std::min(0.0, monsterY.lo), std::max(0.0, monsterY.hi));
        // The band between the top pieces and the notification is that of the columns the sign is moved to.
        auto signYAfter = [&](double dx) { return clearMoves(QORRect(s.x - dx, s.y, s.width, s.height)).second; };
        const double dx = x.nearest(signX);
        if (x.allows(signX)) {
            // The least move sideways from there that also clears the sign of the pieces above it (where
            // the map's top holds the view, only a move from under a piece's columns does).
            const double lo = std::max(x.lo, signX.lo), hi = std::min(x.hi, signX.hi);
            for (double step = 0; dx - step >= lo || dx + step <= hi; step += SIDE_STEP)
                for (const double d : {dx - step, dx + step}) {
                    const Moves signY = signYAfter(d);
                    if (d >= lo && d <= hi && y.allows(signY)) return {d, y.nearest(signY), factor};
                }
        }
        if (factor < MIN_ZOOM_FACTOR + ZOOM_STEP / 2) return {dx, y.nearest(signYAfter(dx)), factor};
    }
    return {};
}

}  // namespace kq2::world
