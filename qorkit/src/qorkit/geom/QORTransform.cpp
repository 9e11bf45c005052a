// Transform tree, lazy matrices, inherited values and bounds.
#include "qorkit/geom/QORTransform.h"

#include <algorithm>
#include <cmath>

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/PropertyTable.h"

namespace qorkit::geom {

namespace {

const PropertyTable& transformProperties() {
    static const PropertyTable table = [] {
        PropertyTable t;
        // Both go through their setters, so a write by name still clamps alpha and pushes it down
        // the tree, and still marks the matrix dirty when rotation changes.
        t.add("alpha", &QORTransform::get_alpha, &QORTransform::set_alpha)
            .add("rotation", &QORTransform::get_rotation, &QORTransform::set_rotation);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORTransform>("qorkit.geom.QORTransform").factory().properties(transformProperties()));

std::string matrixText(const nme::geom::Matrix& m) {
    return "(a=" + formatNumber(m.a) + ", b=" + formatNumber(m.b) + ", c=" + formatNumber(m.c) +
           ", d=" + formatNumber(m.d) + ", tx=" + formatNumber(m.tx) + ", ty=" + formatNumber(m.ty) + ")";
}

}  // namespace

// One scratch matrix shared by all transforms. Its content lasts only until the next call that
// uses it, so a reference must not be kept.
QORTransform::Matrix& QORTransform::_tempMatrix() {
    static Matrix m;
    return m;
}

QORTransform::~QORTransform() {
    if (parent) parent->removeChild(this);
    // Children outlive this node as roots. The next link is read before it is cleared, otherwise
    // the walk would stop after the first child.
    for (QORTransform* c = _firstChild; c;) {
        QORTransform* next = c->_nextSibling;
        c->parent = nullptr;
        c->_nextSibling = nullptr;
        c = next;
    }
}

QORTransform* QORTransform::set_parent(QORTransform* value) {
    if (value == this || value == parent) return parent;
    // Has to run while parent still names the old node, because removeChild ignores a child whose
    // parent is someone else. The value passed in must not be a descendant of this node, since
    // updateTransforms climbs the parent links until it meets null.
    if (parent) parent->removeChild(this);
    parent = value;
    if (value) {
        value->addChild(this);
        // Needs parent to be assigned already, as set_scrollRatio reads the ratio from there. A
        // node that becomes a root keeps the ratio it last had.
        set_scrollRatio(value->scrollRatio);
    }
    updateWorldAlpha();
    updateWorldZIndex();
    // The local matrix does not depend on the parent, but a local rebuild is what raises
    // worldDirty, so the world matrix gets recomputed under the new parent.
    dirty = true;
    return parent;
}

// Links at the head, so the list runs from newest to oldest. It leaves child->parent alone;
// set_parent is the call that keeps both sides in step.
void QORTransform::addChild(QORTransform* child) {
    if (_firstChild) child->_nextSibling = _firstChild;
    _firstChild = child;
}

void QORTransform::removeChild(QORTransform* child) {
    if (!child || child->parent != this) return;
    if (_firstChild == child) {
        _firstChild = child->_nextSibling;
    } else {
        // The list is singly linked, so the predecessor has to be searched from the head, which
        // costs time in proportion to the number of siblings.
        QORTransform* prev = _firstChild;
        while (prev && prev->_nextSibling != child) prev = prev->_nextSibling;
        if (!prev) return;
        prev->_nextSibling = child->_nextSibling;
    }
    child->_nextSibling = nullptr;
}

QORVector2D& QORTransform::set_position(const QORVector2D& v) {
    _position->set(v.x, v.y);
    dirty = true;
    return *_position;
}

QORTransform& QORTransform::setPosition(double x, double y) {
    _position->set(x, y);
    dirty = true;
    return *this;
}

QORTransform& QORTransform::move(double dx, double dy) {
    _position->addf(dx, dy);
    dirty = true;
    return *this;
}

QORVector2D& QORTransform::set_scale(const QORVector2D& v) {
    _scale->set(v.x, v.y);
    dirty = true;
    return *_scale;
}

QORTransform& QORTransform::setScale(double x, double y) {
    _scale->set(x, y);
    dirty = true;
    return *this;
}

QORVector2D& QORTransform::set_anchor(const QORVector2D& v) {
    anchor->set(v.x, v.y);
    dirty = true;
    return *anchor;
}

void QORTransform::setAnchor(double x, double y) {
    anchor->set(x, y);
    dirty = true;
}

double QORTransform::set_rotation(double v) {
    // Setting the same angle again leaves the matrix valid and avoids a rebuild.
    if (v != rotation) {
        rotation = v;
        dirty = true;
    }
    return rotation;
}

bool QORTransform::set_flipHorizontal(bool v) {
    if (v != flipHorizontal) {
        flipHorizontal = v;
        dirty = true;
    }
    return v;
}

bool QORTransform::set_flipVertical(bool v) {
    if (v != flipVertical) {
        flipVertical = v;
        dirty = true;
    }
    return v;
}

double QORTransform::set_alpha(double v) {
    // Clamped to 0..1: -0.2 becomes 0 and 1.5 becomes 1.
    alpha = v < 0 ? 0 : (v > 1 ? 1 : v);
    updateWorldAlpha();
    return alpha;
}

void QORTransform::updateWorldAlpha() {
    // World alpha is the product down the tree: 0.5 under a parent whose world alpha is 0.5 gives
    // 0.25. If the product did not change, the children cannot change either, so the walk ends
    // here.
    double w = parent ? alpha * parent->worldAlpha : alpha;
    if (w == worldAlpha) return;
    worldAlpha = w;
    int n = 0;
    for (QORTransform* c = _firstChild; c && n < kMaxChildWalk; c = c->_nextSibling, ++n) c->updateWorldAlpha();
}

void QORTransform::updateWorldZIndex() {
    // Adds up down the tree: zIndex 3 under a parent at world 10 gives 13. As with alpha, an
    // unchanged sum stops the descent.
    int w = parent ? zIndex + parent->worldZIndex : zIndex;
    if (w == worldZIndex) return;
    worldZIndex = w;
    int n = 0;
    for (QORTransform* c = _firstChild; c && n < kMaxChildWalk; c = c->_nextSibling, ++n) c->updateWorldZIndex();
}

int QORTransform::set_zIndex(int v) {
    zIndex = v;
    updateWorldZIndex();
    return zIndex;
}

double QORTransform::set_scrollRatio(double v) {
    // The parent's ratio wins, so v only has an effect on a root. The recursion then copies the
    // root's value through its descendants.
    scrollRatio = parent ? parent->scrollRatio : v;
    int n = 0;
    for (QORTransform* c = _firstChild; c && n < kMaxChildWalk; c = c->_nextSibling, ++n)
        c->set_scrollRatio(scrollRatio);
    return scrollRatio;
}

bool QORTransform::get_dirty() const {
    // Position and scale are compared with the values of the last build because callers can change
    // those vectors in place through get_position and get_scale. Anchor, rotation and flips have
    // no such copy, so a direct write to them must also set dirty.
    return dirty || _position->x != _oldPosX || _position->y != _oldPosY || _scale->x != _oldScaleX ||
           _scale->y != _oldScaleY;
}

void QORTransform::_localBuild() {
    double sx = _scale->x, sy = _scale->y;
    Matrix& m = _transform;
    m.a = flipHorizontal ? -sx : sx;
    m.d = flipVertical ? -sy : sy;
    m.b = m.c = 0;
    // The anchor is moved to the origin before rotating and the position is added after, so
    // rotation turns about the anchor and the anchor lands on the position. With scale 2, anchor
    // (10, 5) and position (100, 50), tx is -20 + 100 = 80, and local x 10 maps to 20 + 80 = 100.
    m.tx = -anchor->x * m.a;
    m.ty = -anchor->y * m.d;
    if (rotation != 0) m.rotate(rotation);
    m.tx += _position->x;
    m.ty += _position->y;
    _oldPosX = _position->x;
    _oldPosY = _position->y;
    _oldScaleX = sx;
    _oldScaleY = sy;
    dirty = false;
    worldDirty = true;
    // _boundsData holds three rectangles of x, y, width, height: slots 0..3 as set by the caller,
    // 4..7 through the local matrix, 8..11 through the world matrix.
    if (get_hasBounds()) transformBounds(_boundsData[0], _boundsData[1], _boundsData[2], _boundsData[3], m, _boundsData, 4);
}

void QORTransform::updateLocalTransform() {
    if (get_dirty()) _localBuild();
}

const QORTransform::Matrix& QORTransform::get_transform() {
    updateLocalTransform();
    return _transform;
}

void QORTransform::updateTransforms() {
    if (get_dirty()) _localBuild();
    // The parent must be brought up to date before worldDirty is tested, because a parent that
    // rebuilds sets that flag on its children. Each call therefore climbs to the root, even when
    // nothing changed.
    if (parent) parent->updateTransforms();
    if (!worldDirty) return;
    const Matrix& L = _transform;
    Matrix& W = _worldTransform;
    if (parent) {
        const Matrix& P = parent->_worldTransform;
        // Local first, then parent. A child at tx 10 under an unrotated parent with scale 2 and tx
        // 100 gets 10 * 2 + 100 = 120.
        W.setTo(L.a * P.a + L.b * P.c, L.a * P.b + L.b * P.d, L.c * P.a + L.d * P.c, L.c * P.b + L.d * P.d,
                L.tx * P.a + L.ty * P.c + P.tx, L.tx * P.b + L.ty * P.d + P.ty);
    } else {
        W = L;
    }
    if (get_hasBounds()) transformBounds(_boundsData[0], _boundsData[1], _boundsData[2], _boundsData[3], W, _boundsData, 8);
    worldDirty = false;
    // Only direct children are flagged. Deeper nodes learn of the change when their own update
    // climbs through these children.
    for (QORTransform* c = _firstChild; c; c = c->_nextSibling) c->worldDirty = true;
}

const QORTransform::Matrix& QORTransform::get_worldTransform() {
    updateTransforms();
    return _worldTransform;
}

QORVector2D& QORTransform::localToWorld(const QORVector2D& p, QORVector2D& out) {
    updateTransforms();
    const Matrix& m = _worldTransform;
    // Copied before out is written, which is what lets p and out be the same vector.
    double x = p.x, y = p.y;
    return out.set(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty);
}

Ref<QORVector2D> QORTransform::localToWorld(const QORVector2D& p) {
    Ref<QORVector2D> out(new QORVector2D());
    localToWorld(p, *out);
    return out;
}

QORVector2D& QORTransform::worldToLocal(const QORVector2D& p, QORVector2D& out) {
    updateTransforms();
    const Matrix& w = _worldTransform;
    double x = p.x, y = p.y;
    // A world matrix that only translates is undone by subtraction, without an inversion.
    if (w.a == 1 && w.b == 0 && w.c == 0 && w.d == 1) return out.set(x - w.tx, y - w.ty);
    Matrix& m = _tempMatrix();
    // Inversion works in place, so it is done on the scratch copy and the cached world matrix
    // stays intact.
    m.setTo(w.a, w.b, w.c, w.d, w.tx, w.ty);
    m.invert();
    return out.set(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty);
}

Ref<QORVector2D> QORTransform::worldToLocal(const QORVector2D& p) {
    Ref<QORVector2D> out(new QORVector2D());
    worldToLocal(p, *out);
    return out;
}

QORVector2D& QORTransform::localToOther(const QORVector2D& p, QORTransform& other, QORVector2D& out) {
    // World space is the meeting point of the two transforms; out carries the world position
    // between the steps.
    localToWorld(p, out);
    return other.worldToLocal(out, out);
}

Ref<QORVector2D> QORTransform::localToOther(const QORVector2D& p, QORTransform& other) {
    Ref<QORVector2D> out(new QORVector2D());
    localToOther(p, other, *out);
    return out;
}

void QORTransform::setBoundsRectVals(double x, double y, double width, double height) {
    if (_boundsData.empty()) _boundsData.assign(12, 0.0);
    _boundsData[0] = x;
    _boundsData[1] = y;
    _boundsData[2] = width;
    _boundsData[3] = height;
    // Forces the world pass even when no matrix changed, since slots 8..11 are only recomputed
    // there.
    worldDirty = true;
    updateTransforms();
}

void QORTransform::transformBounds(double x, double y, double width, double height, const Matrix& m,
                                   std::vector<double>& out, std::size_t outIndex) {
    // Maps the four corners and takes their extremes. A quarter turn with a=0, b=1, c=-1, d=0
    // sends the rectangle 0, 0, 10, 20 to -20, 0, 20, 10. The inputs arrive by value, so out may
    // be the vector they were read from.
    const double px[4] = {x + width, x, x + width, x};
    const double py[4] = {y, y, y + height, y + height};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        double tx = m.a * px[i] + m.c * py[i] + m.tx;
        double ty = m.b * px[i] + m.d * py[i] + m.ty;
        // The first corner sets all four extremes, so the initial zeros never take part.
        if (i == 0 || tx < minX) minX = tx;
        if (i == 0 || tx > maxX) maxX = tx;
        if (i == 0 || ty < minY) minY = ty;
        if (i == 0 || ty > maxY) maxY = ty;
    }
    if (out.size() < outIndex + 4) out.resize(outIndex + 4, 0.0);
    out[outIndex] = minX;
    out[outIndex + 1] = minY;
    out[outIndex + 2] = maxX - minX;
    out[outIndex + 3] = maxY - minY;
}

QORRect& QORTransform::getBoundsRect(QORRect& out) {
    // Without bounds the result is an empty rectangle at the position.
    if (!get_hasBounds()) return out.set(_position->x, _position->y, 0, 0);
    if (get_dirty()) _localBuild();
    return out.set(_boundsData[4], _boundsData[5], _boundsData[6], _boundsData[7]);
}

Ref<QORRect> QORTransform::getBoundsRect() {
    Ref<QORRect> out(new QORRect());
    getBoundsRect(*out);
    return out;
}

QORRect& QORTransform::getWorldBoundsRect(QORRect& out) {
    updateTransforms();
    if (!get_hasBounds()) return out.set(_worldTransform.tx, _worldTransform.ty, 0, 0);
    return out.set(_boundsData[8], _boundsData[9], _boundsData[10], _boundsData[11]);
}

Ref<QORRect> QORTransform::getWorldBoundsRect() {
    Ref<QORRect> out(new QORRect());
    getWorldBoundsRect(*out);
    return out;
}

QORRect& QORTransform::getBoundsOfTransfomedRect(const QORRect& rect, QORRect& out, bool world) {
    const Matrix* m;
    if (world) {
        updateTransforms();
        m = &_worldTransform;
    } else {
        if (get_dirty()) _localBuild();
        m = &_transform;
    }
    // Read out before the first write to out, which may be the same object as rect.
    double x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    if (rotation != 0) {
        out.set(m->a * x + m->c * y + m->tx, m->b * x + m->d * y + m->ty, 0, 0);
        updateRectToContainTransformedPoint(x + w, y, *m, out);
        updateRectToContainTransformedPoint(x, y + h, *m, out);
        updateRectToContainTransformedPoint(x + w, y + h, *m, out);
        return out;
    }
    return out.set(m->tx + x * m->a, m->ty + y * m->d, w * m->a, h * m->d);
}

void QORTransform::updateRectToContainTransformedPoint(double x, double y, const Matrix& m, QORRect& rect) {
    double px = m.a * x + m.c * y + m.tx;
    double py = m.b * x + m.d * y + m.ty;
    if (rect.x > px) {
        // The size grows before the edge moves, because the growth is measured from the old edge:
        // x 0, width 10 and a point at -3 give width 13 and x -3.
        rect.width += rect.x - px;
        rect.x = px;
    } else if (px > rect.x + rect.width) {
        rect.width = px - rect.x;
    }
    if (rect.y > py) {
        rect.height += rect.y - py;
        rect.y = py;
    } else if (py > rect.y + rect.height) {
        rect.height = py - rect.y;
    }
}

bool QORTransform::overlapsRect(double x, double y, double width, double height) {
    return overlapsBounds(x, y, x + width, y + height);
}

bool QORTransform::overlapsBounds(double left, double top, double right, double bottom) {
    if (!get_hasBounds()) {
        double px = _position->x, py = _position->y;
        return left <= px && px <= right && top <= py && py <= bottom;
    }
    updateTransforms();
    double bx = _boundsData[8], by = _boundsData[9], bw = _boundsData[10], bh = _boundsData[11];
    // Edges are inclusive: bounds from 0 to 10 overlap an area that starts at 10.
    return bx <= right && bx + bw >= left && by <= bottom && by + bh >= top;
}

bool QORTransform::overlapsOtherTransform(QORTransform* other) {
    if (!other) return false;
    if (get_hasBounds() && other->get_hasBounds()) {
        // Both sides are refreshed first because b is read straight from the other's world slots.
        other->updateTransforms();
        updateTransforms();
        const auto& b = other->_boundsData;
        return overlapsRect(b[8], b[9], b[10], b[11]);
    }
    // If either side lacks bounds, only exactly equal positions count as an overlap.
    return _position->x == other->_position->x && _position->y == other->_position->y;
}

std::string QORTransform::toString() {
    // Fetching the matrix rebuilds whatever was stale, so the D value below shows the state after
    // that rebuild, not before the call.
    const Matrix& w = get_worldTransform();
    return "{ P:" + _position->toString() + ", S:" + _scale->toString() + ", R:" + formatNumber(rotation) +
           ", A:" + anchor->toString() + ", D:" + formatBool(get_dirty()) + ", WT:" + matrixText(w) + " }";
}

}  // namespace qorkit::geom
