// Contact recording and resolution. Moving an object goes through its setPosition, so the object's
// own rules for position changes apply.
#include "qorkit/physics/QORCollisionDetection.h"

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORGeomUtils.h"

#include <cmath>
#include <utility>

namespace qorkit::physics {

using geom::QORGeomUtils;

namespace {

double posX(QORObject& o) { return o.get_position().x; }
double posY(QORObject& o) { return o.get_position().y; }

void moveBy(QORObject* o, double dx, double dy) { o->setPosition(posX(*o) + dx, posY(*o) + dy); }

}  // namespace

// Takes the contact from `_tempInfo`, which the shape test has just filled, so it must directly
// follow that test. A true result means the shapes are within reach of the padding, not that they
// touch.
bool QORCollisionDetection::_record(bool hit, QORObject& object1, double mass1, QORObject* object2, double mass2,
                                    const Callback& onCollide) {
    if (!hit) return false;
    // Takes the growth back out so that the amount describes the real shapes. Two objects were
    // both grown, a fixed shape was not, hence two paddings or one. Circles of radius 10 with
    // centres 50 apart overlap by 10 once grown by 20 each; 10 - 40 gives -30, the true gap.
    _tempInfo.amount -= object2 ? 2 * padding : padding;
    _list.add(&object1, mass1, object2, mass2, _tempInfo, onCollide);
    return true;
}

bool QORCollisionDetection::circleCircle(QORObject& o1, double r1, double m1, QORObject& o2, double r2, double m2,
                                         Callback cb) {
    return circleCircleCustom(o1, posX(o1), posY(o1), r1, m1, o2, posX(o2), posY(o2), r2, m2, std::move(cb));
}

bool QORCollisionDetection::circleCircleCustom(QORObject& o1, double x1, double y1, double r1, double m1,
                                               QORObject& o2, double x2, double y2, double r2, double m2,
                                               Callback cb) {
    bool hit = QORGeomUtils::circleIntersection(x1, y1, r1 + padding, x2, y2, r2 + padding, &_tempInfo);
    return _record(hit, o1, m1, &o2, m2, cb);
}

bool QORCollisionDetection::circles(const Objects& objects, double radius, double mass, Callback cb) {
    bool any = false;
    // Starting j at i + 1 tests each pair once: four objects make six tests. The test stands
    // before `|| any` so that it still runs, and records, after an earlier hit; the other way
    // round, short-circuiting would skip it.
    for (std::size_t i = 0; i < objects.size(); ++i)
        for (std::size_t j = i + 1; j < objects.size(); ++j)
            any = circleCircle(*objects[i], radius, mass, *objects[j], radius, mass, cb) || any;
    return any;
}

bool QORCollisionDetection::rectRect(QORObject& o1, double w1, double h1, double m1, QORObject& o2, double w2,
                                     double h2, double m2, Callback cb) {
    // Turns centres into the corners that the custom form expects: a 40 by 20 rectangle at (100,
    // 50) starts at (80, 40).
    return rectRectCustom(o1, posX(o1) - w1 / 2, posY(o1) - h1 / 2, w1, h1, m1, o2, posX(o2) - w2 / 2,
                          posY(o2) - h2 / 2, w2, h2, m2, std::move(cb));
}

bool QORCollisionDetection::rectRectCustom(QORObject& o1, double x1, double y1, double w1, double h1, double m1,
                                           QORObject& o2, double x2, double y2, double w2, double h2, double m2,
                                           Callback cb) {
    double p = padding;
    // Moving the corner back by p and adding 2p to each size grows the rectangle by p on every
    // side.
    bool hit = QORGeomUtils::rectRectIntersection(x1 - p, y1 - p, w1 + 2 * p, h1 + 2 * p, x2 - p, y2 - p,
                                                  w2 + 2 * p, h2 + 2 * p, &_tempInfo);
    return _record(hit, o1, m1, &o2, m2, cb);
}

bool QORCollisionDetection::rects(const Objects& objects, double width, double height, double mass, Callback cb) {
    bool any = false;
    for (std::size_t i = 0; i < objects.size(); ++i)
        for (std::size_t j = i + 1; j < objects.size(); ++j)
            any = rectRect(*objects[i], width, height, mass, *objects[j], width, height, mass, cb) || any;
    return any;
}

bool QORCollisionDetection::rectCircle(QORObject& o1, double w, double h, double m1, QORObject& o2, double radius,
                                       double m2, Callback cb) {
    double p = padding;
    bool hit = QORGeomUtils::rectCircleIntersection(posX(o1) - w / 2 - p, posY(o1) - h / 2 - p, w + 2 * p,
                                                    h + 2 * p, posX(o2), posY(o2), radius + p, &_tempInfo);
    return _record(hit, o1, m1, &o2, m2, cb);
}

// Unlike rectCircle, this reads no position from the objects: the circle's centre and the
// rectangle's corner come from the caller, and the objects are only recorded, to be moved later by
// resolve().
bool QORCollisionDetection::circleRect(QORObject& o1, double cx, double cy, double radius, double m1, QORObject& o2,
                                       double x, double y, double w, double h, double m2, Callback cb) {
    double p = padding;
    bool hit = QORGeomUtils::circleRectIntersection(cx, cy, radius + p, x - p, y - p, w + 2 * p, h + 2 * p,
                                                    &_tempInfo);
    return _record(hit, o1, m1, &o2, m2, cb);
}

bool QORCollisionDetection::circleLineCustom(QORObject& o, double cx, double cy, double radius, double x1, double y1,
                                             double x2, double y2, Callback cb) {
    bool hit = QORGeomUtils::circleLineIntersection(cx, cy, radius + padding, x1, y1, x2, y2, &_tempInfo);
    // The masses are placeholders: without an object2, resolve() moves the object by the whole
    // overlap and does not use the shares.
    return _record(hit, o, 1, nullptr, 1, cb);
}

bool QORCollisionDetection::circleLinesCustom(QORObject& o, double cx, double cy, double radius, const Points& pts,
                                              double offsetX, double offsetY, Callback cb) {
    std::size_t n = pts.size();
    // The points are a flat run of x, y pairs, and fewer than three numbers cannot start a second
    // point.
    if (n < 3) return false;
    // A number past the end reads as 0, so an odd count gives the last point a y of 0 before the
    // offset.
    auto at = [&](std::size_t i) { return i < n ? pts[i] : 0.0; };
    bool any = false;
    // Each step moves on by one point, so neighbouring segments share an end. Six numbers give two
    // segments, at i = 0 and i = 2, and the last point is not joined to the first.
    for (std::size_t i = 0; i + 2 < n; i += 2) {
        bool hit = QORGeomUtils::circleLineIntersection(cx, cy, radius + padding, at(i) + offsetX,
                                                        at(i + 1) + offsetY, at(i + 2) + offsetX,
                                                        at(i + 3) + offsetY, &_tempInfo);
        any = _record(hit, o, 1, nullptr, 1, cb) || any;
    }
    return any;
}

bool QORCollisionDetection::circleLines(QORObject& o, double radius, const Points& pts, Callback cb) {
    return circleLinesCustom(o, posX(o), posY(o), radius, pts, 0, 0, std::move(cb));
}

bool QORCollisionDetection::circlesLines(const Objects& objects, double radius, const Points& pts, Callback cb) {
    bool any = false;
    for (QORObject* o : objects) any = circleLines(*o, radius, pts, cb) || any;
    return any;
}

// Only the rectangle is grown, not the plane, so _record takes off a single padding.
bool QORCollisionDetection::rectHorizontalPlane(QORObject& o, double w, double h, double planeY, Callback cb) {
    double p = padding;
    bool hit = QORGeomUtils::rectHorizontalPlaneIntersection(posX(o) - w / 2 - p, posY(o) - h / 2 - p, w + 2 * p,
                                                             h + 2 * p, planeY, &_tempInfo);
    return _record(hit, o, 1, nullptr, 1, cb);
}

void QORCollisionDetection::resolve(int count, double threshold) {
    if (!_list.first) return;
    QORCollision* c = _list.getLargestIntersection();
    // Just a start value above any ordinary threshold, so that the first pass runs; the list's
    // update replaces it after each pass.
    double remaining = 1000;
    // Stops when no contact overlaps any more, when `count` passes are used up, or when the summed
    // overlap is down to the threshold.
    for (int pass = 0; c && pass < count && remaining > threshold; ++pass) {
        if (c->onCollide) {
            // Moved out and cleared before the call, so it runs at most once even if later passes
            // pick this contact again. It runs before the push is computed, so changes it makes to
            // the collision take effect. A near contact fires only if other pushes turn it into an
            // overlap.
            auto cb = std::move(c->onCollide);
            c->onCollide = nullptr;
            cb(*c);
        }
        double dx = c->info.amount * c->info.normalX;
        double dy = c->info.amount * c->info.normalY;
        // Coinciding centres give no direction: such a contact is dropped rather than moving
        // anything to a position that is not a number.
        if (!std::isfinite(dx) || !std::isfinite(dy)) dx = dy = 0;
        if (c->object2) {
            // Each object moves by the other's mass share, so the heavier one moves less. With
            // masses 3 and 1 the shares are 0.75 and 0.25, and an overlap of 8 moves object2 by 6
            // and object1 by 2, which together close it.
            moveBy(c->object2, -dx * c->mass1, -dy * c->mass1);
            moveBy(c->object1, dx * c->mass2, dy * c->mass2);
            // Shapes are not tested again between passes: the other contacts are corrected from
            // these displacements, along the normals first recorded.
            remaining = _list.update(*c, dx * c->mass2, dy * c->mass2, -dx * c->mass1, -dy * c->mass1);
        } else {
            moveBy(c->object1, dx, dy);
            remaining = _list.update(*c, dx, dy, 0, 0);
        }
        c = _list.getLargestIntersection();
    }
    // Empties the list even if overlap remains, so contacts have to be recorded anew before the
    // next resolve.
    _list.clear();
}

}  // namespace qorkit::physics
