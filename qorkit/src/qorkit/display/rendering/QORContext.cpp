// Viewport fitting, display transforms and the draw of one render list.
#include "qorkit/display/rendering/QORContext.h"

#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>

namespace qorkit::display::rendering {

bool QORViewportState::matchesCamera(const QORCamera& c) const {
    return width == c.viewportWidth && height == c.viewportHeight && scaleMode == c.viewportScaleMode;
}

void QORViewportState::setFromCamera(const QORCamera& c) {
    width = c.viewportWidth;
    height = c.viewportHeight;
    scaleMode = c.viewportScaleMode;
}

void QORContext::draw(QORRenderList&, QORCamera& camera, uint32_t) { updateMatrices(camera); }

void QORContext::updateLetterBoxing(double, double) {}

void QORContext::resize(int width_, int height_) {
    width = width_;
    height = height_;
    _dirty = true;
}

void QORContext::updateDisplayMatrix(const QORCamera& camera) {
    // The matrices depend only on the surface size and the camera's viewport, so they are rebuilt
    // when either has changed or flush() has set the flag.
    if (!_dirty && _lastViewportState.matchesCamera(camera)) return;
    const double sx = double(width) / camera.viewportWidth, sy = double(height) / camera.viewportHeight;
    const int mode = camera.viewportScaleMode;
    // Modes 0 and 2 take the smaller ratio, so the whole viewport fits; other modes take the
    // larger, so it covers the surface. An 800 x 600 surface with a 400 x 400 viewport has ratios
    // 2 and 1.5: mode 0 gives scale 1.5 and offsets (100, 0), mode 1 gives scale 2 and offsets (0,
    // -100).
    const double s = (mode == 0 || mode == 2) ? std::min(sx, sy) : std::max(sx, sy);
    const double tx = (width - camera.viewportWidth * s) * 0.5, ty = (height - camera.viewportHeight * s) * 0.5;
    displayTransform.setTo(s, 0, 0, s, tx, ty);
    // Solves x' = s * x + tx for x, which gives x' / s - tx / s.
    inverseDisplayTransform.setTo(1 / s, 0, 0, 1 / s, -tx / s, -ty / s);
    if (mode == 2) updateLetterBoxing(ty, tx);
    _lastViewportState.setFromCamera(camera);
    _dirty = false;
}

void QORContext::updateMatrices(QORCamera& camera) {
    // Must come first, because the scale and offset of displayTransform are read below.
    updateDisplayMatrix(camera);
    const Matrix& c = camera.get_transform();
    const double s = displayTransform.a;
    _displayAndCameraTransform.setTo(s * c.a, c.b, c.c, s * c.d, s * c.tx + displayTransform.tx,
                                     s * c.ty + displayTransform.ty);
}

const QORContext::Matrix& QORContext::getScreenTransform(const Matrix& display, const Matrix& displayAndCamera,
                                                         const Matrix& worldTransform, const geom::QORVector2D& anchor,
                                                         double scrollRatio, double halfWidth, double halfHeight) {
    Matrix& m = _tempMatrix1;
    m = worldTransform;
    // At scroll ratio 0 the camera is left out altogether, so the visual stays put on the surface
    // while the camera moves.
    if (scrollRatio == 0) {
        m.concat(display);
        return m;
    }
    m.concat(displayAndCamera);
    if (scrollRatio != 1) {
        // Scales the anchor's distance from the centre of the view by the scroll ratio. An anchor
        // 200 to the right of the centre with ratio 0.5 is shifted by 200 * -0.5 = -100 and ends
        // up 100 away; with ratio 2 it ends up 400 away.
        const double dx = (anchor.x * m.a + m.tx) - (halfWidth * display.a + display.tx);
        const double dy = (anchor.y * m.d + m.ty) - (halfHeight * display.d + display.ty);
        m.tx += dx * (scrollRatio - 1);
        m.ty += dy * (scrollRatio - 1);
    }
    return m;
}

namespace {
bool overlaps(const geom::QORRect& a, const geom::QORRect& b) {
    // Inclusive on all sides, so rectangles that merely touch count as overlapping.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
}  // namespace

bool QORContext::visualIsOnScreen(const QORVisual& visual, const geom::QORRect& cameraBounds,
                                  const geom::QORRect& screenRect) {
    geom::QORTransform& t = visual.get_currentTransform();
    // Without bounds there is nothing to test, so the visual is kept rather than culled.
    if (!t.get_hasBounds()) return true;
    const geom::QORRect& r = t.getWorldBoundsRect(_tempVisualBoundsRect);
    if (t.scrollRatio == 0 && overlaps(r, screenRect)) return true;
    return overlaps(r, cameraBounds);
}

geom::QORVector2D& QORContext::convertPoint(const geom::QORVector2D& point, const Matrix& matrix,
                                            const QORCamera* camera, geom::QORVector2D& out) {
    const QORCamera* cam = camera ? camera : QORCamera::get_main();
    // The matrix argument may refer to one of the display matrices this call rebuilds, so its
    // values are read only afterwards. Using just the scale and offset is enough for those two, as
    // they are built without rotation or skew.
    if (cam) updateDisplayMatrix(*cam);
    return out.set(point.x * matrix.a + matrix.tx, point.y * matrix.d + matrix.ty);
}

geom::QORVector2D& QORContext::contextToViewport(const geom::QORVector2D& point, geom::QORVector2D& out,
                                                 const QORCamera* camera) {
    return convertPoint(point, inverseDisplayTransform, camera, out);
}

Ref<geom::QORVector2D> QORContext::contextToViewport(const geom::QORVector2D& point, const QORCamera* camera) {
    Ref<geom::QORVector2D> out = make<geom::QORVector2D>();
    contextToViewport(point, *out, camera);
    return out;
}

geom::QORVector2D& QORContext::viewportToContext(const geom::QORVector2D& point, geom::QORVector2D& out,
                                                 const QORCamera* camera) {
    return convertPoint(point, displayTransform, camera, out);
}

Ref<geom::QORVector2D> QORContext::viewportToContext(const geom::QORVector2D& point, const QORCamera* camera) {
    Ref<geom::QORVector2D> out = make<geom::QORVector2D>();
    viewportToContext(point, *out, camera);
    return out;
}

}  // namespace qorkit::display::rendering
