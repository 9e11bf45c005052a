/*
 * The camera is rebuilt on each update from two tweens, in a fixed order: the target's position
 * plus the offset becomes the pan's end, both tweens advance, the camera takes their values,
 * constrain corrects the result, and the shake comes last. setTarget, setPosition and setZoom
 * restart a tween and call update(0), which shows the change at once without advancing time. The
 * tweens hold the wanted view, and the camera may differ from it through goal, bounds or shake; as
 * every update starts from the tweens again, those corrections do not pile up. init has to come
 * first, since update uses the camera.
 */
#include "kqcore/world/CameraController.h"

#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORTweenedFloat.h"
#include "qorkit/tween/QORTweenedVector2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kqcore::world {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;
using qorkit::tween::QOREasing;

namespace {
// Stored in the goal's x alone. An infinity compares equal to itself, so a plain != can test for
// it, which would not work with NaN.
constexpr double NO_GOAL = -std::numeric_limits<double>::infinity();
qorkit::tween::Easing easeOut() { return qorkit::tween::Easing(QOREasing::quadraticEaseOut); }
}  // namespace

CameraController::CameraController()
    : targetOffset(qorkit::make<QORVector2D>()),
      _goalPosition(new QORVector2D(NO_GOAL, 0)),
      _panTween(new qorkit::tween::QORTweenedVector2D()),
      _zoomTween(new qorkit::tween::QORTweenedFloat()),
      _tempVec2(qorkit::make<QORVector2D>()) {}

CameraController::~CameraController() = default;

void CameraController::init(qorkit::QORCamera* cam) {
    QORComponent::init();
    priority = 0;
    camera = Ref<qorkit::QORCamera>(cam);
    QORVector2D& p = camera->get_position();
    // Starting and ending the pan where the camera already is keeps the first update from moving
    // it.
    _panTween->init(&p, &p, 0, easeOut());
    update(0);
    setZoom(1, 0);
}

QORObject* CameraController::set_target(QORObject* object) {
    setTarget(object);
    return _target.get();
}

// Leaves out framingZoom and any raise made by constrain, so it can differ from the zoom the
// camera really has.
double CameraController::get_zoom() const { return _zoomTween->current; }

double CameraController::set_zoom(double value) {
    setZoom(value);
    return value;
}

double CameraController::get_destinationZoom() const { return _zoomTween->end; }

QORVector2D& CameraController::get_position() const { return *_panTween->current; }

void CameraController::set_position(const QORVector2D& point) { setPosition(point); }

QORVector2D& CameraController::get_destinationPosition() const { return *_panTween->end; }

void CameraController::set_goalPosition(const QORVector2D* point) {
    if (point) _goalPosition->setFrom(*point);
    else _goalPosition->set(NO_GOAL, 0);
}

void CameraController::set_bounds(const qorkit::geom::QORRect* rect) {
    if (!rect) {
        bounds.reset();
    } else {
        if (!bounds) bounds = qorkit::make<qorkit::geom::QORRect>();
        bounds->set(rect->x, rect->y, rect->width, rect->height);
    }
    update(0);
}

// Clears targetOffset, so an offset must be set after the target. A null object ends the following
// and holds the view at the pan's current point. With a duration the view glides over; without one
// it jumps.
void CameraController::setTarget(QORObject* object, std::optional<double> duration) {
    targetOffset->set(0, 0);
    const QORVector2D& p = object ? object->get_position() : *_panTween->current;
    _tempVec2->setFrom(p);
    // The old target must be gone before update(0), which would otherwise overwrite the new pan
    // end with the old target's position. The new one is stored at the end.
    _target.reset();
    if (duration && *duration > 0) _panTween->init(_panTween->current.get(), _tempVec2.get(), *duration, easeOut());
    else _panTween->init(_tempVec2.get(), _tempVec2.get(), 0, easeOut());
    update(0);
    _target = Ref<QORObject>(object);
}

void CameraController::setPosition(const QORVector2D& point, std::optional<double> duration) {
    // A target left in place would pull the pan's end back to itself on the next update.
    _target.reset();
    _tempVec2->setFrom(point);
    if (duration && *duration > 0) _panTween->init(_panTween->current.get(), _tempVec2.get(), *duration, easeOut());
    else _panTween->init(_tempVec2.get(), _tempVec2.get(), 0, easeOut());
    update(0);
}

void CameraController::setZoom(double zoom, std::optional<double> duration) {
    // Starts from the current value, so a zoom interrupted halfway goes on from there without a
    // jump. The target is kept.
    if (duration && *duration > 0) _zoomTween->init(_zoomTween->current, zoom, *duration, easeOut());
    else _zoomTween->init(zoom, zoom, 0, easeOut());
    update(0);
}

void CameraController::_jumpTo(double x, double y) {
    _target.reset();
    _tempVec2->set(x, y);
    _panTween->init(_tempVec2.get(), _tempVec2.get(), 0, easeOut());
    update(0);
}

void CameraController::move(double dx, double dy) {
    // Steps from the pan's point, not the camera's, so shake and bounds corrections do not leak
    // into the movement. Like chase, it drops the target through _jumpTo.
    const QORVector2D& c = *_panTween->current;
    _jumpTo(c.x + dx, c.y + dy);
}

void CameraController::chase(double x, double y, double factor) {
    // The factor is the share of the remaining distance covered per call: from 100 toward 200 with
    // 0.25, the first call reaches 125 and the second 143.75. Clamping to 0..1 prevents
    // overshooting.
    factor = std::clamp(factor, 0.0, 1.0);
    QORVector2D& c = *_panTween->current;
    c.x += (x - c.x) * factor;
    c.y += (y - c.y) * factor;
    _jumpTo(c.x, c.y);
}

void CameraController::shake(double intensity, double duration) {
    _shakeIntensity = intensity;
    _shakeDuration = duration;
}

// The goal is served first and the bounds second, so where the two conflict the bounds win.
void CameraController::constrain() {
    const qorkit::geom::QORRect& v = camera->get_worldViewportBounds();
    double x = v.x, y = v.y, w = v.width, h = v.height;
    const QORVector2D& g = *_goalPosition;
    if (g.x != NO_GOAL) {
        bool inside = x <= g.x && g.x < x + w && y <= g.y && g.y < y + h;
        if (!inside) {
            // The smallest shift that brings the goal to the nearest edge: for a view from 0 to
            // 800, a goal at 850 gives dx = 50 and one at -30 gives -30. An axis already in view
            // gives 0.
            double dx = g.x < x ? g.x - x : (g.x > x + w ? g.x - (x + w) : 0);
            double dy = g.y < y ? g.y - y : (g.y > y + h ? g.y - (y + h) : 0);
            const QORVector2D& cp = camera->get_position();
            camera->setPosition(cp.x + dx, cp.y + dy);
        }
    }
    if (!bounds) return;
    // Read again, because the goal step may have moved the camera.
    const qorkit::geom::QORRect& vb = camera->get_worldViewportBounds();
    const qorkit::geom::QORRect& b = *bounds;
    if (vb.x >= b.x && vb.y >= b.y && vb.x + vb.width <= b.x + b.width && vb.y + vb.height <= b.y + b.height) return;
    double vw = camera->viewportWidth, vh = camera->viewportHeight;
    double cx = camera->get_position().x, cy = camera->get_position().y;
    double z = camera->get_zoom();
    // A view larger than the bounds is zoomed in until it fits: a viewport of 800 over bounds 400
    // wide gives z = 2. The height is tested with the new z, so z can only rise and the width
    // still fits afterwards.
    if (vw / z > b.width) z = vw / b.width;
    if (b.height < vh / z) z = vh / b.height;
    camera->set_zoom(z);
    double cw = vw / z, ch = vh / z;
    // Clamps the view's top left corner, then converts back to a centre. With bounds from 0 to
    // 1000, a view 400 wide centred on 100 would start at -100; it is moved to 0, which puts the
    // centre at 200.
    double left = std::max(cx - cw / 2, b.x), top = std::max(cy - ch / 2, b.y);
    if (left + cw > b.x + b.width) left = b.x + b.width - cw;
    if (top + ch > b.y + b.height) top = b.y + b.height - ch;
    camera->setPosition(left + cw / 2, top + ch / 2);
}

QORVector2D& CameraController::viewportToWorld(const QORVector2D& point, QORVector2D& out) {
    return camera->viewportToWorld(point, out);
}

// The intensity is a fraction of the viewport height: 0.02 on a height of 800 gives offsets
// between -16 and 16. update(0) also draws an offset but uses up no shake time.
double CameraController::updateShake(double dt) {
    if (_shakeDuration <= 0) return 0;
    _shakeDuration -= dt;
    return (2 * qorkit::Random::current().next() - 1) * camera->viewportHeight * _shakeIntensity;
}

void CameraController::update(double dt) {
    QORComponent::update(dt);
    if (_target) {
        const QORVector2D& p = _target->get_position();
        // Moving the tween's end each frame lets a pan still under way arrive at where the target
        // is now, not where it was when the pan began.
        _panTween->end->set(p.x + targetOffset->x, p.y + targetOffset->y);
    }
    _panTween->update(dt);
    camera->setPosition(_panTween->current->x, _panTween->current->y);
    _zoomTween->update(dt);
    camera->set_zoom(_zoomTween->current * framingZoom);
    constrain();
    const QORVector2D& c = camera->get_position();
    // Copied before the shake moves the camera. The offset is added after constrain so the bounds
    // cannot swallow it; the view may therefore pass the bounds briefly while shaking.
    double cx = c.x, cy = c.y;
    double offset = updateShake(dt);
    camera->setPosition(cx, cy + offset);
}

}  // namespace kqcore::world
