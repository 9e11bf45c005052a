#include "kq3/world/missions/IntroView.h"

#include "kq3/world/FindablesFraming.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kq3::world::missions {

using qorkit::geom::QORRect;

namespace {

constexpr double TOLERANCE = 0.5;  // screen points a rectangle may stick out and still count as inside

// The world centres, along one axis, at which the world span [from, to] shows inside the screen span
// [clearFrom, clearTo] at zoom z, the screen being `screen` long.
struct CentreSpan {
    double lo, hi;
};

CentreSpan viewCentres(double from, double to, double clearFrom, double clearTo, double screen, double z) {
    return {to - (clearTo - screen / 2) / z, from - (clearFrom - screen / 2) / z};
}

// The planet's screen as a view is framed on it.
struct Screen {
    double w, h;
    QORRect clear;                       // the part the HUD leaves clear
    const qorkit::geom::QORRect* bounds;  // the map's, or none
    kqcore::world::UIController* hud;

    explicit Screen(kqcore::world::missions::MissionWorld& planet)
        : w(planet.cameraController->camera->viewportWidth),
          h(planet.cameraController->camera->viewportHeight),
          clear(0, 0, w, h),
          bounds(planet.cameraController->bounds.get()),
          hud(planet.ui.get()) {
        if (auto* framing = planet.getComponent<FindablesFraming>()) clear = framing->clearPart();
    }
    // Not seen at all: off the screen, or wholly behind the hint's panel where it comes to rest (the
    // panel spans both its outer columns from its top to HUD_GAP below its foot: a picture's edge
    // drawn past its bounds stays behind it too).
    bool unseen(const QORRect& s) const {
        if (s.x + s.width <= TOLERANCE || s.y + s.height <= TOLERANCE || s.x >= w - TOLERANCE || s.y >= h - TOLERANCE) return true;
        if (!hud) return false;
        for (double x : {s.x, s.x + s.width - 1})
            if (hud->clearBottomAbovePieces(QORRect(x, s.y + s.height + FindablesFraming::HUD_GAP - 1, 1, 1), 0) > s.y + TOLERANCE)
                return false;
        return true;
    }
    // The camera keeps a view no wider or taller than the map's bounds: no use zooming out further
    // (a zoom stepped down to the bounds' own, give or take rounding, is theirs).
    bool zoomsOutTo(double factor, double z) const {
        return factor >= 1 || !bounds || (bounds->width * z >= w - TOLERANCE && bounds->height * z >= h - TOLERANCE);
    }
    // Where the world rectangle `r` is seen with the view at `centre` and zoom `z`.
    QORRect seen(const QORRect& r, double cx, double cy, double z) const {
        return QORRect((r.x - cx) * z + w / 2, (r.y - cy) * z + h / 2, r.width * z, r.height * z);
    }
};

// Where a view may be centred at zoom z to show `all` (MARGIN round it) in the clear part, within the
// map's bounds, and the centre that shows it in the middle of the clear part.
struct Placing {
    CentreSpan x, y;
    qorkit::geom::QORVector2D centred;
    bool possible;
};

Placing placing(const Screen& screen, const QORRect& all, double z) {
    const double left = all.x - IntroView::MARGIN, top = all.y - IntroView::MARGIN;
    const double right = all.x + all.width + IntroView::MARGIN, bottom = all.y + all.height + IntroView::MARGIN;
    const QORRect& clear = screen.clear;
    Placing p{viewCentres(left, right, clear.x, clear.x + clear.width, screen.w, z),
              viewCentres(top, bottom, clear.y, clear.y + clear.height, screen.h, z),
              qorkit::geom::QORVector2D((left + right) / 2 - (clear.x + clear.width / 2 - screen.w / 2) / z,
                                        (top + bottom) / 2 - (clear.y + clear.height / 2 - screen.h / 2) / z),
              (right - left) * z <= clear.width && (bottom - top) * z <= clear.height};
    if (const qorkit::geom::QORRect* b = screen.bounds) {
        p.x = {std::max(p.x.lo, b->x + screen.w / z / 2), std::min(p.x.hi, b->x + b->width - screen.w / z / 2)};
        p.y = {std::max(p.y.lo, b->y + screen.h / z / 2), std::min(p.y.hi, b->y + b->height - screen.h / z / 2)};
    }
    p.possible = p.possible && p.x.lo <= p.x.hi && p.y.lo <= p.y.hi;
    return p;
}

QORRect unionOf(const std::vector<QORRect>& rects) {
    QORRect all = rects.front();
    for (const QORRect& r : rects) all.union_(r);
    return all;
}

// The centres along one axis worth trying for a view that leaves the rectangles whole or out of the
// clear part: the one wished, the span's ends, and each rectangle's edges on the clear part's edges.
std::vector<double> centresToTry(double wished, const CentreSpan& span, const std::vector<std::pair<double, double>>& sides,
                                 double clearFrom, double clearTo, double screen, double z) {
    std::vector<double> tried{std::clamp(wished, span.lo, span.hi), span.lo, span.hi};
    for (const auto& [from, to] : sides)
        for (double c : {viewCentres(from, to, clearFrom, clearTo, screen, z).lo, viewCentres(from, to, clearFrom, clearTo, screen, z).hi,
                         to - (clearFrom - screen / 2) / z, from - (clearTo - screen / 2) / z})
            if (c >= span.lo && c <= span.hi) tried.push_back(c);
    return tried;
}

}  // namespace

IntroView IntroView::of(kqcore::world::missions::MissionWorld& planet, const std::vector<QORRect>& shown, double wishedZoom) {
    const Screen screen(planet);
    const QORRect all = unionOf(shown);
    IntroView view;
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = wishedZoom * factor;
        if (!screen.zoomsOutTo(factor, z)) break;
        const Placing p = placing(screen, all, z);
        // What is shown, centred in the clear part.
        view.centre.setFrom(p.centred);
        view.zoom = z;
        if (!p.possible) continue;
        view.centre.set(std::clamp(view.centre.x, p.x.lo, p.x.hi), std::clamp(view.centre.y, p.y.lo, p.y.hi));
        view.fits = true;
        return view;
    }
    return view;
}

IntroView IntroView::keeping(kqcore::world::missions::MissionWorld& planet, const std::vector<QORRect>& shown,
                             const std::vector<QORRect>& others, double wishedZoom) {
    std::vector<QORRect> everything = shown;
    everything.insert(everything.end(), others.begin(), others.end());
    const IntroView whole = of(planet, everything, wishedZoom);
    if (whole.fits) return whole;
    const Screen screen(planet);
    const QORRect& clear = screen.clear;
    std::vector<std::pair<double, double>> xs, ys;
    for (const QORRect& o : others) {
        xs.emplace_back(o.x, o.x + o.width);
        ys.emplace_back(o.y, o.y + o.height);
    }
    const QORRect all = unionOf(shown);
    // More of `others` whole comes first, then the zoom nearest the wished one, then the view
    // nearest the one with `shown` in the middle.
    IntroView best;
    int mostWhole = -1;
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = wishedZoom * factor;
        if (!screen.zoomsOutTo(factor, z)) break;
        const Placing p = placing(screen, all, z);
        if (!p.possible) continue;
        double nearest = 0;
        for (double cx : centresToTry(p.centred.x, p.x, xs, clear.x, clear.x + clear.width, screen.w, z))
            for (double cy : centresToTry(p.centred.y, p.y, ys, clear.y, clear.y + clear.height, screen.h, z)) {
                int wholeCount = 0;
                bool cut = false;
                for (const QORRect& o : others) {
                    const QORRect s = screen.seen(o, cx, cy, z);
                    const bool inside = s.x >= clear.x - TOLERANCE && s.y >= clear.y - TOLERANCE &&
                                        s.x + s.width <= clear.x + clear.width + TOLERANCE && s.y + s.height <= clear.y + clear.height + TOLERANCE;
                    wholeCount += inside ? 1 : 0;
                    cut = cut || (!inside && !screen.unseen(s));
                }
                const double away = std::hypot(cx - p.centred.x, cy - p.centred.y);
                const bool sameZoom = best.fits && best.zoom == z;
                if (cut || wholeCount < mostWhole || (wholeCount == mostWhole && (!sameZoom || away >= nearest))) continue;
                mostWhole = wholeCount;
                nearest = away;
                best.centre.set(cx, cy);
                best.zoom = z;
                best.fits = true;
            }
    }
    return best.fits ? best : whole;
}

void IntroView::lookThere(kqcore::world::CameraController& camera, double seconds) const {
    camera.setZoom(zoom, seconds);
    camera.setPosition(centre, seconds);
}

}  // namespace kq3::world::missions
