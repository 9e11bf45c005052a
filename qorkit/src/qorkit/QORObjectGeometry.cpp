// Object geometry: transform properties (recorded as tweens inside an open animator block),
// positioning and sizing, bounds in three spaces, hit tests, conversions and re-parenting that
// keeps the object's place and size on screen.
#include <algorithm>
#include <cmath>

#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/physics/QORBody.h"

namespace qorkit {

using geom::QORRect;
using geom::QORTransform;
using geom::QORVector2D;
using Matrix = nme::geom::Matrix;

namespace {

// An object outside a world has no tweener to record into, so its setters act at once even while a
// block is open.
bool recording(const QORObject& o) { return QORAnimator::capturing() && o.world; }

// A subtree whose topmost ancestor has scroll ratio 0 is fixed to the screen.
QORCamera* screenFixedCamera(QORObject& o) {
    if (!o.world || !o.world->camera) return nullptr;
    // Only the topmost ancestor's ratio decides here; a ratio of 0 further down the chain gives
    // null.
    return o._topmost().transform->scrollRatio == 0 ? o.world->camera.get() : nullptr;
}

}  // namespace

// An object without a parent is its own topmost, so the result is never null.
QORObject& QORObject::_topmost() {
    QORObject* o = this;
    while (o->parent) o = o->parent;
    return *o;
}

// When this holds, the conversions and hit tests below shift points by the transform's anchor.
bool QORObject::_visualShares() const { return visual && visual->shareOwnerTransform; }

// Returns the transform's own vector, not v; while a block is recording it can still hold the old
// position.
QORVector2D& QORObject::set_position(const QORVector2D& v) {
    setPosition(v.x, v.y);
    return transform->get_position();
}

QORVector2D& QORObject::set_scale(const QORVector2D& v) {
    setScale(v.x, v.y);
    return transform->get_scale();
}

// While recording, only the transform is handed to the tweener and the body is not touched here;
// otherwise both are set in the same call so that they agree.
double QORObject::set_rotation(double r) {
    if (recording(*this)) {
        QORAnimator::animate(transform.get(), "rotation", r, world->tween.get(), this);
        return transform->rotation;
    }
    transform->set_rotation(r);
    if (body) body->setRotation(r);
    return transform->rotation;
}

double QORObject::set_scrollRatio(double r) {
    // Read before the change, since only crossing zero matters: going from 1 to 0.5 needs no sort,
    // going from 0.5 to 0 does.
    const bool wasFixed = transform->scrollRatio == 0;
    transform->set_scrollRatio(r);
    // Only what is fixed to the screen may sort into a render list's overlay.
    if (wasFixed != (transform->scrollRatio == 0) && world && world->renderList) world->renderList->needsSort();
    return transform->scrollRatio;
}

int QORObject::set_zIndex(int z) {
    // An unchanged index returns early, which spares the render list a needless sort.
    if (z == transform->zIndex) return z;
    transform->set_zIndex(z);
    if (world && world->renderList) world->renderList->needsSort();
    return z;
}

double QORObject::set_alpha(double a) {
    if (recording(*this)) {
        QORAnimator::animate(transform.get(), "alpha", a, world->tween.get(), this);
        return transform->alpha;
    }
    return transform->set_alpha(a);
}

QORObject& QORObject::setPosition(double x, double y) {
    if (recording(*this)) {
        QORAnimator::animateVector2D(transform->get_position(), x, y, world->tween.get(), this);
        return *this;
    }
    transform->setPosition(x, y);
    if (body) body->setPosition(x, y);
    return *this;
}

// Hands setPosition an absolute target, so a recorded move ends at the position stored now plus
// the delta.
QORObject& QORObject::move(double dx, double dy) {
    const QORVector2D& p = transform->get_position();
    return setPosition(p.x + dx, p.y + dy);
}

QORObject& QORObject::setScale(double x, double y) {
    // A y of -256 stands for "same as x", so setScale(2, -256) scales both axes by 2. It is
    // replaced before the recording test so that the tween gets the real target.
    if (y == -256) y = x;
    if (recording(*this)) {
        QORAnimator::animateVector2D(transform->get_scale(), x, y, world->tween.get(), this);
        return *this;
    }
    transform->setScale(x, y);
    return *this;
}

QORObject& QORObject::setPositionAtAnchor(double x, double y, double anchorX, double anchorY, bool includeChildren,
                                          QORRect* rect) {
    QORRect local;
    QORRect& b = getBoundsInternal(rect ? *rect : local, includeChildren, SPACE_PARENT);
    const QORVector2D& p = transform->get_position();
    // Shifts the position by the gap between the wanted point and the anchor's place in the
    // parent-space box. With x 100, position 40, box left 30, width 20 and anchorX 0.5, the new
    // position is 100 + 40 - 30 - 10 = 100; the box moves by 60 to 90..110, centred on 100.
    return setPosition(x + p.x - b.x - b.width * anchorX, y + p.y - b.y - b.height * anchorY);
}

QORObject& QORObject::setScaleForSize(double width, double height, bool includeChildren, bool keepAspect,
                                      QORRect* rect) {
    QORRect local;
    // Local bounds leave out the object's own scale, so the result is an absolute scale and
    // repeated calls do not build up.
    QORRect& b = getBoundsInternal(rect ? *rect : local, includeChildren, SPACE_LOCAL);
    // Guards the divisions below; an object without extent keeps its scale.
    if (b.width <= 0 || b.height <= 0) return *this;
    double sx = width / b.width, sy = height / b.height;
    // The smaller factor makes the whole box fit: 50 by 20 into 100 by 100 gives factors 2 and 5,
    // so both become 2 and the result is 100 by 40.
    if (keepAspect) sx = sy = std::min(sx, sy);
    setScale(sx, sy);
    // A caller's rectangle holds the local box up to here and is turned into the box at the new
    // scale and the stored position. Rotation plays no part in it.
    if (rect) {
        const QORVector2D& p = transform->get_position();
        rect->x = rect->x * sx + p.x;
        rect->y = rect->y * sy + p.y;
        rect->width *= sx;
        rect->height *= sy;
    }
    return *this;
}

// Builds the box in local space from the visuals, widens it by the children, and maps it to the
// parent or the world as the last step. r is both result and scratch space, so its earlier content
// is lost.
QORRect& QORObject::getBoundsInternal(QORRect& r, bool includeChildren, int space) {
    if (!visual) {
        r.set(0, 0, 0, 0);
    } else if (visual->shareOwnerTransform && space != SPACE_LOCAL) {
        // The raw asset box is enough here, because the visual uses the owner's transform and that
        // is applied at the end of the method.
        r.setFrom(visual->assetBounds);
    } else {
        // Starts from the first visual's box: a fixed extreme start value would stretch the result.
        bool first = true;
        QORRect vb;
        for (display::QORVisual* v = visual; v; v = v->nextVisual) {
            vb.setFrom(v->bounds);
            // Carries the box up through each transform between the visual's own and the object's.
            // It stops before the object's transform, which is applied once at the end; including
            // it here would count it twice.
            for (QORTransform* t = v->_transform ? v->_transform->parent : nullptr; t && t != transform.get();
                 t = t->parent)
                t->getBoundsOfTransfomedRect(vb, vb);
            if (first) r.setFrom(vb);
            else r.union_(vb);
            first = false;
        }
    }
    if (includeChildren && children->length > 0) {
        // The edges move into locals because each child below writes its own box into r. Own box
        // (0, 0, 10, 10) and child box (5, -5, 10, 10) give edges 0, -5, 15, 10 and so the result
        // (0, -5, 15, 15).
        double left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
        bool firstChild = true;
        for (const Ref<QORObject>& child : *children) {
            bool isFirst = firstChild;
            firstChild = false;
            // A child's parent space is this object's local space, so its box can be merged
            // without another conversion.
            child->getBoundsInternal(r, true, SPACE_PARENT);
            // An empty child must not count, or its zero box would pull the edges towards the
            // origin.
            if (r.width == 0 && r.height == 0) continue;
            // Without a visual the edges still come from the zero box, so a first child that has a
            // box replaces them instead of merging with them.
            if (isFirst && !visual) {
                left = r.x;
                top = r.y;
                right = r.x + r.width;
                bottom = r.y + r.height;
            } else {
                left = std::min(left, r.x);
                top = std::min(top, r.y);
                right = std::max(right, r.x + r.width);
                bottom = std::max(bottom, r.y + r.height);
            }
        }
        r.set(left, top, right - left, bottom - top);
    }
    if (space != SPACE_LOCAL) transform->getBoundsOfTransfomedRect(r, r, space == SPACE_WORLD);
    return r;
}

// Allocates a rectangle on each call; code that runs often can reuse one through the overload
// above.
Ref<QORRect> QORObject::getBoundsInternal(bool includeChildren, int space) {
    Ref<QORRect> out(new QORRect());
    getBoundsInternal(*out, includeChildren, space);
    return out;
}

// Takes a world point. A shape, when present, decides alone unless pixelTest is set; then the
// shape is ignored and the visuals are asked.
bool QORObject::hitTest(const QORVector2D& point, bool pixelTest) {
    QORVector2D& local = _tempVector2D();
    transform->worldToLocal(point, local);
    if (_visualShares()) local.sub(*transform->anchor);
    if (!pixelTest && shape) return shape->containsPoint(local);
    for (display::QORVisual* v = visual; v; v = v->nextVisual)
        if (v->hitTest(point, pixelTest)) return true;
    return false;
}

bool QORObject::hitTestBounds(const QORRect* rect, bool includeChildren, const QORVector2D* offset, QORRect* scratch) {
    if (!rect) return false;
    // All of rect is read before the bounds are computed, so scratch may be the same rectangle as
    // rect.
    double ux = rect->x + (offset ? offset->x : 0), uy = rect->y + (offset ? offset->y : 0);
    double rw = rect->width, rh = rect->height;
    QORRect local;
    QORRect& b = getBoundsInternal(scratch ? *scratch : local, includeChildren, SPACE_PARENT);
    // Touching edges count as a hit: a rect spanning 0 to 10 meets a box that starts at 10.
    return ux <= b.x + b.width && ux + rw >= b.x && uy <= b.y + b.height && uy + rh >= b.y;
}

// Each box is in its own parent's space, so the test is meaningful for objects whose parents share
// one space, such as siblings.
bool QORObject::hitTestObj(QORObject* other, bool includeChildren, QORRect* scratch) {
    if (!other) return false;
    QORRect local;
    QORRect& s = scratch ? *scratch : local;
    other->getBoundsInternal(s, includeChildren, SPACE_PARENT);
    // Copied out because the next call overwrites the same scratch rectangle with this object's
    // box.
    double ax = s.x, ay = s.y, aw = s.width, ah = s.height;
    QORRect& e = getBoundsInternal(s, includeChildren, SPACE_PARENT);
    return ax <= e.x + e.width && e.x <= ax + aw && ay <= e.y + e.height && e.y <= ay + ah;
}

// Searches depth first in list order and tests a child before that child's own children. This
// object itself is not tested; null means that nothing below it was hit.
QORObject* QORObject::getChildUnder(const QORVector2D& point, bool pixelTest) {
    for (Ref<QORGroup::Node> n = children->head; n; n = n->next) {
        QORObject* c = n->val.get();
        if (c->hitTest(point, pixelTest)) return c;
        if (QORObject* found = c->getChildUnder(point, pixelTest)) return found;
    }
    return nullptr;
}

// Compares the stored positions, each relative to its own parent, so it is a true distance only
// within a common parent space.
double QORObject::distanceTo(const QORObject& other) const {
    return QORVector2D::distance(transform->get_position(), other.transform->get_position());
}

QORVector2D& QORObject::getWorldPosition(QORVector2D& out) const {
    const Matrix& m = transform->get_worldTransform();
    return out.set(m.tx, m.ty);
}

Ref<QORVector2D> QORObject::getWorldPosition() const {
    Ref<QORVector2D> out(new QORVector2D());
    getWorldPosition(*out);
    return out;
}

// The camera step applies only to objects fixed to the screen: their result is in viewport
// coordinates until viewportToWorld turns it into a world point.
QORVector2D& QORObject::convertLocalToWorld(const QORVector2D& point, QORVector2D& out, bool throughCamera) {
    transform->localToWorld(point, out);
    if (_visualShares()) out.add(*transform->anchor);
    if (throughCamera)
        if (QORCamera* cam = screenFixedCamera(*this)) cam->viewportToWorld(out, out);
    return out;
}

Ref<QORVector2D> QORObject::convertLocalToWorld(const QORVector2D& point, bool throughCamera) {
    Ref<QORVector2D> out(new QORVector2D());
    convertLocalToWorld(point, *out, throughCamera);
    return out;
}

QORVector2D& QORObject::convertWorldToLocal(const QORVector2D& point, QORVector2D& out, bool throughCamera) {
    // Copying first lets point and out be the same vector, which convertLocalToOther relies on.
    out.setFrom(point);
    // The camera step comes first here, because a screen-fixed transform expects viewport
    // coordinates.
    if (throughCamera)
        if (QORCamera* cam = screenFixedCamera(*this)) cam->worldToViewport(out, out);
    transform->worldToLocal(out, out);
    if (_visualShares()) out.sub(*transform->anchor);
    return out;
}

Ref<QORVector2D> QORObject::convertWorldToLocal(const QORVector2D& point, bool throughCamera) {
    Ref<QORVector2D> out(new QORVector2D());
    convertWorldToLocal(point, *out, throughCamera);
    return out;
}

// World space is the meeting point. With throughCamera each side applies the camera only if it is
// itself fixed to the screen, so a conversion between a fixed and a scrolling object crosses it
// once.
QORVector2D& QORObject::convertLocalToOther(const QORVector2D& point, QORObject& other, QORVector2D& out,
                                            bool throughCamera) {
    convertLocalToWorld(point, out, throughCamera);
    return other.convertWorldToLocal(out, out, throughCamera);
}

Ref<QORVector2D> QORObject::convertLocalToOther(const QORVector2D& point, QORObject& other, bool throughCamera) {
    Ref<QORVector2D> out(new QORVector2D());
    convertLocalToOther(point, other, *out, throughCamera);
    return out;
}

// Must run while the object still hangs under its old parent, since the old place and scale are
// read through object.parent.
void QORObject::applyVisuallyConsistantTransformForParent(QORObject& object, QORObject& newParent) {
    const QORVector2D& pos = object.transform->get_position();
    // A copy, so that the steps below do not alter the object's stored position before the final
    // write. Without a parent this value already serves as the world position.
    QORVector2D w(pos.x, pos.y);
    if (QORObject* p = object.parent) {
        p->transform->localToWorld(pos, w);
        if (p->_visualShares()) w.add(*p->transform->anchor);
        if (QORCamera* cam = screenFixedCamera(*p)) cam->viewportToWorld(w, w);
    }
    if (QORCamera* cam = screenFixedCamera(newParent)) cam->worldToViewport(w, w);
    newParent.transform->worldToLocal(w, w);
    if (newParent._visualShares()) w.sub(*newParent.transform->anchor);
    // Written straight into the vector, so an open animator block records no tween for the
    // position; the transform must then be marked dirty by hand.
    object.transform->_position->setFrom(w);
    object.transform->dirty = true;

    double sx = 1, sy = 1;
    bool objectChainFixed = false;
    // Multiplies the scales from the object up to its old root; the next loop divides by those of
    // the new chain. Scale 2 under a parent of 3 moved to a parent of 4 becomes 6 / 4 = 1.5.
    for (QORObject* o = &object; o; o = o->parent) {
        sx *= o->transform->_scale->x;
        sy *= o->transform->_scale->y;
        if (o->transform->scrollRatio == 0) objectChainFixed = true;
    }
    bool parentChainFixed = false;
    double rotation = 0;
    for (QORObject* o = &newParent; o; o = o->parent) {
        sx /= o->transform->_scale->x;
        sy /= o->transform->_scale->y;
        rotation += o->transform->rotation;
        if (o->transform->scrollRatio == 0) parentChainFixed = true;
    }
    object.setScale(sx, sy);
    // Leaving the screen-fixed layer brings the object under the camera's zoom, so the zoom is
    // divided out: 1.5 at zoom 2 becomes 0.75.
    if (!parentChainFixed && objectChainFixed && newParent.world && newParent.world->camera) {
        double zoom = newParent.world->camera->get_zoom();
        object.setScale(sx / zoom, sy / zoom);
    }
    object.set_rotation(-rotation);
}

}  // namespace qorkit
