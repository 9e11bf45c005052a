// Camera view matrix, its inverse and the rectangle of the world in view.
#include "qorkit/QORCamera.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace qorkit {

using geom::QORRect;
using geom::QORVector2D;

// Keeps the world-to-viewport matrix, its inverse and the visible world rectangle as one cached
// set, rebuilt together by updateTransforms(). Moving, zooming or resizing only stores values and
// marks the transform dirty; the conversions and the bounds getter call updateTransforms() first,
// so several changes cost one rebuild. The main camera is held in a shared raw pointer, which a
// camera must clear before it goes away.
QORKIT_REGISTER_CLASS(ClassRegistry::define<QORCamera>("qorkit.QORCamera", "qorkit.QOREntity"));

namespace {
// The result is worked out before out is written, so p and out may be the same vector.
QORVector2D& mapThrough(const nme::geom::Matrix& m, const QORVector2D& p, QORVector2D& out) {
    const nme::geom::Point q = m.transformPoint({p.x, p.y});
    return out.set(q.x, q.y);
}
}  // namespace

QORCamera*& QORCamera::_main() {
    static QORCamera* main = nullptr;
    return main;
}

QORCamera::~QORCamera() { resignMain(); }

void QORCamera::init(double width, double height) {
    QOREntity::init();
    // Takes the role only when it is vacant; otherwise makeMain() is needed.
    if (!_main()) _main() = this;
    setViewportSize(width, height);
    set_zoom(1);
    set_rotation(0);
    update(0);
}

void QORCamera::setViewportSize(double width, double height) {
    viewportWidth = width;
    viewportHeight = height;
    _halfViewportWidth = width * 0.5;
    _halfViewportHeight = height * 0.5;
    _viewport->set(0, 0, width, height);
    _transform->_position->set(_halfViewportWidth, _halfViewportHeight);
    _transform->dirty = true;
    // Until setPosition() has moved it, the camera follows the viewport centre: at 800 x 600 it
    // looks at (400, 300), which at zoom 1 with no offset or rotation makes world and viewport
    // coordinates equal.
    if (!_positionExplicitlySet) {
        _position->set(_halfViewportWidth, _halfViewportHeight);
        _anchorToPosition();
    }
    update(0);
}

double QORCamera::set_zoom(double z) {
    if (_transform->_scale->x != z) _transform->dirty = true;
    _transform->_scale->set(z, z);
    return z;
}

QORVector2D& QORCamera::set_position(const QORVector2D& v) {
    setPosition(v.x, v.y);
    return *_position;
}

void QORCamera::setPosition(double x, double y) {
    if (x == _position->x && y == _position->y) return;
    _position->set(x, y);
    _positionExplicitlySet = true;
    _transform->dirty = true;
    _anchorToPosition();
}

void QORCamera::setOffset(double x, double y) {
    if (x == _offset->x && y == _offset->y) return;
    _offset->set(x, y);
    _transform->dirty = true;
    _anchorToPosition();
}

void QORCamera::updateTransformPosition() {
    _transform->dirty = true;
    _anchorToPosition();
}

void QORCamera::_anchorToPosition() {
    _transform->anchor->set(_position->x + _offset->x, _position->y + _offset->y);
}

QORCamera::Matrix& QORCamera::updateTransforms() {
    // Callers get the cached matrix itself, so edits such as the rounding of tx and ty in
    // QORGame::renderWorld() stay until the next rebuild and do not reach _inversed.
    if (!_transform->get_dirty()) return _transform->_transform;
    _transform->updateLocalTransform();
    const Matrix& m = _transform->_transform;
    _inversed.setTo(m.a, m.b, m.c, m.d, m.tx, m.ty);
    _inversed.invert();
    // At zoom 2, looking at (400, 300) through an unrotated 800 x 600 viewport, this spans x 200
    // to 600 and y 150 to 450.
    _viewport->getTransformedBounds(_inversed, *_worldViewportBounds);
    return _transform->_transform;
}

QORRect& QORCamera::get_worldViewportBounds() {
    updateTransforms();
    return *_worldViewportBounds;
}

QORVector2D& QORCamera::worldToViewport(const QORVector2D& p, QORVector2D& out) {
    return mapThrough(updateTransforms(), p, out);
}

Ref<QORVector2D> QORCamera::worldToViewport(const QORVector2D& p) {
    Ref<QORVector2D> out(new QORVector2D());
    worldToViewport(p, *out);
    return out;
}

QORVector2D& QORCamera::viewportToWorld(const QORVector2D& p, QORVector2D& out) {
    updateTransforms();
    return mapThrough(_inversed, p, out);
}

Ref<QORVector2D> QORCamera::viewportToWorld(const QORVector2D& p) {
    Ref<QORVector2D> out(new QORVector2D());
    viewportToWorld(p, *out);
    return out;
}

void QORCamera::makeMain() { _main() = this; }

void QORCamera::resignMain() {
    // Another camera may have taken the role since, and must keep it.
    if (_main() == this) _main() = nullptr;
}

void QORCamera::dispose() {
    QOREntity::dispose();
    resignMain();
}

}  // namespace qorkit
