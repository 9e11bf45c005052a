// The intersection tests. Closest points on a segment use t = ((p - a) . (b - a)) / |b - a|^2,
// clamped to 0..1.
#include "qorkit/geom/QORGeomUtils.h"

#include <cmath>
#include <limits>

namespace qorkit::geom {

namespace {

double clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Position along the segment of the point closest to (px, py), from 0 at the first end to 1 at the
// second. For (3, 4) against (0, 0)-(10, 0) it is 30 / 100 = 0.3.
double segmentT(double px, double py, double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return clamp01(((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy));
}

// Fills the info for a circle centre (cx, cy) against its closest segment point (qx, qy).
bool circleAgainstPoint(double cx, double cy, double radius, double qx, double qy, QORIntersectionInfo* info) {
    double dx = cx - qx, dy = cy - qy;
    double d2 = dx * dx + dy * dy;
    // Touching counts as a hit. A NaN distance fails the comparison and so reports no hit.
    if (!(d2 <= radius * radius)) return false;
    if (info) {
        double dist = std::sqrt(d2);
        // The normal points from the segment towards the circle's centre, and amount is how deep
        // the circle reaches past the point. Centre (5, 3), radius 4 and closest point (5, 0) give
        // normal (0, 1) and amount 1.
        info->setNormal(dx / dist, dy / dist);
        info->amount = radius - dist;
    }
    return true;
}

bool segmentCircle(double cx, double cy, double radius, double x1, double y1, double x2, double y2,
                   QORIntersectionInfo* info) {
    double t = segmentT(cx, cy, x1, y1, x2, y2);
    return circleAgainstPoint(cx, cy, radius, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, info);
}

}  // namespace

// Solves both segments' positions with cross products: t / d runs along the first segment and s /
// d along the second. The range tests compare s and t with d itself, so nothing is divided until a
// hit is certain; a negative d turns the comparisons round.
bool QORGeomUtils::lineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                    double y4, QORVector2D* out) {
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    double wx = x1 - x3, wy = y1 - y3;
    double d = ax * by - ay * bx;
    // Parallel segments report no intersection, including ones that lie on top of each other.
    if (d == 0) return false;
    double s = ax * wy - ay * wx;
    double t = bx * wy - by * wx;
    bool hit = d > 0 ? (s >= 0 && s <= d && t >= 0 && t <= d) : (s > d && s < 0 && t > d && t < 0);
    if (hit && out) out->set(x1 + (t / d) * ax, y1 + (t / d) * ay);
    return hit;
}

// Works from the distance between centres: on each axis the overlap is the sum of the half sizes
// minus that distance. Rectangles that only touch have overlap 0 and still count.
bool QORGeomUtils::rectRectIntersection(double x1, double y1, double w1, double h1, double x2, double y2,
                                        double w2, double h2, QORIntersectionInfo* info) {
    double dx = (x1 + w1 / 2) - (x2 + w2 / 2);
    double dy = (y1 + h1 / 2) - (y2 + h2 / 2);
    double overlapX = w1 / 2 + w2 / 2 - std::fabs(dx);
    double overlapY = h1 / 2 + h2 / 2 - std::fabs(dy);
    if (overlapX < 0 || overlapY < 0) return false;
    if (info) {
        // The axis with the smaller overlap is the shortest way apart; a tie goes to y. The normal
        // points from the second rectangle to the first: (0, 0, 10, 10) against (8, 2, 10, 10)
        // overlaps by 2 and 8, giving normal (-1, 0) and amount 2.
        if (overlapX < overlapY) {
            info->amount = overlapX;
            info->setNormal(dx < 0 ? -1 : 1, 0);
        } else {
            info->amount = overlapY;
            info->setNormal(0, dy < 0 ? -1 : 1);
        }
    }
    return true;
}

bool QORGeomUtils::rectContains(double x, double y, double w, double h, double px, double py) {
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

// Tests the four edges in the order y, x + w, y + h, x and stops at the first hit, so out is not
// necessarily the crossing nearest to (x1, y1). A segment lying wholly inside crosses no edge and
// returns false.
bool QORGeomUtils::rectLineIntersectionPoint(double x, double y, double w, double h, double x1, double y1,
                                             double x2, double y2, QORVector2D* out) {
    // Quick rejection: both ends beyond the same side means no edge can be reached.
    if ((x1 < x && x2 < x) || (x1 > x + w && x2 > x + w) || (y1 < y && y2 < y) || (y1 > y + h && y2 > y + h))
        return false;
    const double corners[5][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
    for (int i = 0; i < 4; ++i) {
        if (lineIntersection(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], x1, y1, x2, y2,
                             out))
            return true;
    }
    return false;
}

// The plane has no limits in x, so the rectangle's x and width are ignored. The normal points from
// the plane to the rectangle's centre. For y = 0, h = 10 and planeY = 8 the centre is 5, giving
// normal (0, -1) and amount 5 - 3 = 2.
bool QORGeomUtils::rectHorizontalPlaneIntersection(double, double y, double, double h, double planeY,
                                                   QORIntersectionInfo* info) {
    if (!(y <= planeY && planeY <= y + h)) return false;
    if (info) {
        double c = y + h / 2;
        info->setNormal(0, c - planeY < 0 ? -1 : 1);
        info->amount = h / 2 - std::fabs(c - planeY);
    }
    return true;
}

bool QORGeomUtils::rectCircleIntersection(double x, double y, double w, double h, double cx, double cy,
                                          double radius, QORIntersectionInfo* info) {
    bool hit = circleRectIntersection(cx, cy, radius, x, y, w, h, info);
    // The shared test yields a normal pointing from the rectangle to the circle; with the
    // rectangle as first shape it has to point the other way.
    flipIntersectionNormal(info);
    return hit;
}

bool QORGeomUtils::circleRectIntersection(double cx, double cy, double radius, double x, double y, double w,
                                          double h, QORIntersectionInfo* info) {
    // A centre on an edge counts as inside. Outside, the clamped point below therefore differs
    // from the centre, and the normal has a direction.
    bool inside = x <= cx && cx <= x + w && y <= cy && cy <= y + h;
    if (!inside) {
        double dx = cx - std::fmin(std::fmax(cx, x), x + w);
        double dy = cy - std::fmin(std::fmax(cy, y), y + h);
        double d2 = dx * dx + dy * dy;
        // Strict, so a circle that only touches from outside does not intersect.
        if (!(d2 < radius * radius)) return false;
        if (info) {
            double dist = std::sqrt(d2);
            info->setNormal(dx / dist, dy / dist);
            info->amount = radius - dist;
        }
        return true;
    }
    if (info) {
        // With the centre inside, the circle leaves through the nearest edge, and amount is the
        // distance to that edge plus the radius. In (0, 0, 10, 10) a centre at (3, 1) with radius
        // 2 has top = 1 as its smallest distance: normal (0, -1), amount 3.
        double top = cy - y, right = x + w - cx, left = cx - x, bottom = y + h - cy;
        if (top < right && top < left && top < bottom) {
            info->setNormal(0, -1);
            info->amount = top + radius;
        } else if (bottom < left && bottom < right) {
            info->setNormal(0, 1);
            info->amount = bottom + radius;
        } else if (left < right) {
            info->setNormal(-1, 0);
            info->amount = left + radius;
        } else {
            info->setNormal(1, 0);
            info->amount = right + radius;
        }
    }
    return true;
}

// The result lies on the outline in both cases: outside points are clamped to the rectangle,
// inside points move to the nearest edge. In (0, 0, 10, 10) the point (2, 5) has l = 2 and t = b =
// 5, so it goes to (0, 5).
QORVector2D& QORGeomUtils::rectClosestPoint(double x, double y, double w, double h, double px, double py,
                                            QORVector2D& out) {
    if (!rectContains(x, y, w, h, px, py))
        return out.set(std::fmin(std::fmax(px, x), x + w), std::fmin(std::fmax(py, y), y + h));
    double l = px - x, r = w - l, t = py - y, b = h - t;
    if (std::fmin(l, r) < std::fmin(t, b)) return out.set(l < r ? x : x + w, py);
    return out.set(px, t < b ? y : y + h);
}

Ref<QORVector2D> QORGeomUtils::rectClosestPoint(double x, double y, double w, double h, double px, double py) {
    Ref<QORVector2D> out = make<QORVector2D>();
    rectClosestPoint(x, y, w, h, px, py, *out);
    return out;
}

// Returns the clamped position along the segment; the point itself is written only if out is
// given.
double QORGeomUtils::lineClosestPoint(double px, double py, double x1, double y1, double x2, double y2,
                                      QORVector2D* out) {
    double t = segmentT(px, py, x1, y1, x2, y2);
    if (out) out->set(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    return t;
}

// Treats the points as a closed outline and keeps the nearest of the closest points on its edges.
// An empty list leaves the result at infinity.
QORVector2D& QORGeomUtils::polyClosestPoint(const Points& points, double px, double py, QORVector2D& out) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double bestX = inf, bestY = inf, best = inf;
    std::size_t n = points.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i == 0 ? n - 1 : i - 1;
        double x1 = points[2 * j], y1 = points[2 * j + 1], x2 = points[2 * i], y2 = points[2 * i + 1];
        double t = segmentT(px, py, x1, y1, x2, y2);
        double qx = x1 + (x2 - x1) * t, qy = y1 + (y2 - y1) * t;
        double d2 = (qx - px) * (qx - px) + (qy - py) * (qy - py);
        // An edge between two equal points yields NaN, which never compares as smaller, so it is
        // passed over; the neighbouring edges still cover that point.
        if (d2 < best) {
            best = d2;
            bestX = qx;
            bestY = qy;
        }
    }
    return out.set(bestX, bestY);
}

Ref<QORVector2D> QORGeomUtils::polyClosestPoint(const Points& points, double px, double py) {
    Ref<QORVector2D> out = make<QORVector2D>();
    polyClosestPoint(points, px, py, *out);
    return out;
}

// Counts the outline's crossings to the left of the point at its height; an odd number means
// inside. In a square from 0 to 10 the point (5, 5) has one crossing to its left, at x = 0, so it
// is inside.
bool QORGeomUtils::polyContains(const Points& points, double px, double py) {
    std::size_t n = points.size() / 2;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = points[2 * i], yi = points[2 * i + 1], xj = points[2 * j], yj = points[2 * j + 1];
        // Counting only one end's height makes a corner shared by two edges count once as the
        // outline passes through it. It also excludes horizontal edges, so yj - yi is never 0 in
        // the division below.
        if (((yi < py && py <= yj) || (yj < py && py <= yi)) && (px >= xi || px >= xj)) {
            if (xi + (py - yi) / (yj - yi) * (xj - xi) < px) inside = !inside;
        }
    }
    return inside;
}

// Starts with the closing edge from the last point to the first, then follows list order. The
// first edge hit decides out, even if a later one is crossed nearer to (x1, y1).
bool QORGeomUtils::polyLineIntersectionPoint(double x1, double y1, double x2, double y2, const Points& points,
                                             QORVector2D* out) {
    std::size_t n = points.size() / 2;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (lineIntersection(points[2 * j], points[2 * j + 1], points[2 * i], points[2 * i + 1], x1, y1, x2, y2,
                             out))
            return true;
    }
    return false;
}

// Strict: points on the rim are outside, and a radius of 0 contains nothing.
bool QORGeomUtils::circleContains(double cx, double cy, double radius, double px, double py) {
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) < radius * radius;
}

bool QORGeomUtils::circleIntersection(double x1, double y1, double r1, double x2, double y2, double r2,
                                      QORIntersectionInfo* info) {
    double dx = x1 - x2, dy = y1 - y2;
    double d2 = dx * dx + dy * dy;
    if (!(d2 < (r1 + r2) * (r1 + r2))) return false;
    if (info) {
        double dist = std::sqrt(d2);
        // Points from the second centre to the first, with amount as the overlap: radii 3 and 4 at
        // distance 5 give 2.
        info->setNormal(dx / dist, dy / dist);
        info->amount = r1 + r2 - dist;
    }
    return true;
}

// Differs from circleIntersection in three ways: touching circles count, the normal is
// perpendicular to the line between the centres, and amount is the distance between the centres,
// not the overlap.
bool QORGeomUtils::circleCircleIntersection(double x1, double y1, double r1, double x2, double y2, double r2,
                                            QORIntersectionInfo* info) {
    double dx = x2 - x1, dy = y2 - y1;
    double d2 = dx * dx + dy * dy;
    if (!(d2 <= (r1 + r2) * (r1 + r2))) return false;
    if (info) {
        double dist = std::sqrt(d2);
        info->setNormal(-dy / dist, dx / dist);
        info->amount = dist;
    }
    return true;
}

bool QORGeomUtils::circleLineIntersection(double cx, double cy, double radius, double x1, double y1, double x2,
                                          double y2, QORIntersectionInfo* info) {
    return segmentCircle(cx, cy, radius, x1, y1, x2, y2, info);
}

// Reads the list as separate segments of four numbers each; a shorter remainder is ignored. The
// first segment hit fills info, even if a later one is penetrated more deeply.
bool QORGeomUtils::circlePolyIntersection(double cx, double cy, double radius, const Points& points,
                                          QORIntersectionInfo* info) {
    for (std::size_t i = 0; i + 3 < points.size(); i += 4) {
        if (segmentCircle(cx, cy, radius, points[i], points[i + 1], points[i + 2], points[i + 3], info))
            return true;
    }
    return false;
}

// Accepts null so that callers can pass on an optional info unchecked. The amount stays the same,
// as depth does not depend on direction.
void QORGeomUtils::flipIntersectionNormal(QORIntersectionInfo* info) {
    if (!info) return;
    info->normalX = -info->normalX;
    info->normalY = -info->normalY;
}

}  // namespace qorkit::geom
