#include "kq3/world/missions/IntroView.h"

#include "kq3/world/FindablesFraming.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORCamera.h"

#include <algorithm>

namespace kq3::world::missions {

using qorkit::geom::QORRect;

namespace {

// The world centres, along one axis, at which the world span [from, to] shows inside the screen span
// [clearFrom, clearTo] at zoom z, the screen being `screen` long.
struct CentreSpan {
    double lo, hi;
};

CentreSpan viewCentres(double from, double to, double clearFrom, double clearTo, double screen, double z) {
    return {to - (clearTo - screen / 2) / z, from - (clearFrom - screen / 2) / z};
}

}  // namespace

IntroView IntroView::of(kqcore::world::missions::MissionWorld& planet, const std::vector<QORRect>& shown, double wishedZoom) {
    const qorkit::QORCamera& camera = *planet.cameraController->camera;
    const double w = camera.viewportWidth, h = camera.viewportHeight;
    auto* framing = planet.getComponent<FindablesFraming>();
    const QORRect clear = framing ? framing->clearPart() : QORRect(0, 0, w, h);
    QORRect all = shown.front();
    for (const QORRect& r : shown) all.union_(r);
    const double left = all.x - MARGIN, top = all.y - MARGIN, right = all.x + all.width + MARGIN, bottom = all.y + all.height + MARGIN;
    const qorkit::geom::QORRect* bounds = planet.cameraController->bounds.get();
    IntroView view;
    for (double factor = 1; factor > MIN_ZOOM_FACTOR - ZOOM_STEP / 2; factor -= ZOOM_STEP) {
        const double z = wishedZoom * factor;
        // The camera keeps a view no wider or taller than the map's bounds: no use zooming out further.
        if (factor < 1 && bounds && (bounds->width * z < w || bounds->height * z < h)) break;
        // What is shown, centred in the clear part.
        view.centre.set((left + right) / 2 - (clear.x + clear.width / 2 - w / 2) / z,
                        (top + bottom) / 2 - (clear.y + clear.height / 2 - h / 2) / z);
        view.zoom = z;
        if ((right - left) * z > clear.width || (bottom - top) * z > clear.height) continue;
        CentreSpan x = viewCentres(left, right, clear.x, clear.x + clear.width, w, z);
        CentreSpan y = viewCentres(top, bottom, clear.y, clear.y + clear.height, h, z);
        if (bounds) {
            x = {std::max(x.lo, bounds->x + w / z / 2), std::min(x.hi, bounds->x + bounds->width - w / z / 2)};
            y = {std::max(y.lo, bounds->y + h / z / 2), std::min(y.hi, bounds->y + bounds->height - h / z / 2)};
        }
        if (x.lo > x.hi || y.lo > y.hi) continue;
        view.centre.set(std::clamp(view.centre.x, x.lo, x.hi), std::clamp(view.centre.y, y.lo, y.hi));
        view.fits = true;
        return view;
    }
    return view;
}

void IntroView::lookThere(kqcore::world::CameraController& camera, double seconds) const {
    camera.setZoom(zoom, seconds);
    camera.setPosition(centre, seconds);
}

}  // namespace kq3::world::missions
