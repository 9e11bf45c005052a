// Static tests between circles, axis-aligned rectangles (top-left corner, width, height), segments,
// polygons (x, y pairs) and horizontal planes, all given as plain numbers. Tests that take an info
// write it only on a hit; its normal says where the FIRST shape must move to get out of the second.
#pragma once

#include "qorkit/geom/QORIntersectionInfo.h"
#include "qorkit/geom/QORVector2D.h"

#include <vector>

namespace qorkit::geom {

class QORGeomUtils {
public:
    using Points = std::vector<double>;

    // End points count only when the cross product of the directions is positive.
    static bool lineIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, QORVector2D* out = nullptr);
    // Touching rectangles hit with amount 0.
    static bool rectRectIntersection(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                                     double h2, QORIntersectionInfo* info = nullptr);
    // All four edges inclusive.
    static bool rectContains(double x, double y, double w, double h, double px, double py);
    static bool rectLineIntersectionPoint(double x, double y, double w, double h, double x1, double y1, double x2,
                                          double y2, QORVector2D* out = nullptr);
    static bool rectHorizontalPlaneIntersection(double x, double y, double w, double h, double planeY,
                                                QORIntersectionInfo* info = nullptr);
    // The circle test with the normal flipped (also when there is no hit).
    static bool rectCircleIntersection(double x, double y, double w, double h, double cx, double cy, double radius,
                                       QORIntersectionInfo* info = nullptr);
    static bool circleRectIntersection(double cx, double cy, double radius, double x, double y, double w, double h,
                                       QORIntersectionInfo* info = nullptr);
    // Outside points go to their clamp into the rectangle, inside points to the nearest edge.
    static QORVector2D& rectClosestPoint(double x, double y, double w, double h, double px, double py,
                                         QORVector2D& out);
    static Ref<QORVector2D> rectClosestPoint(double x, double y, double w, double h, double px, double py);
    // The fraction along the segment of its point nearest (px, py), written into out when given.
    static double lineClosestPoint(double px, double py, double x1, double y1, double x2, double y2,
                                   QORVector2D* out = nullptr);
    // Over the implicitly closed polygon; (+inf, +inf) for no points.
    static QORVector2D& polyClosestPoint(const Points& points, double px, double py, QORVector2D& out);
    static Ref<QORVector2D> polyClosestPoint(const Points& points, double px, double py);
    static bool polyContains(const Points& points, double px, double py);
    static bool polyLineIntersectionPoint(double x1, double y1, double x2, double y2, const Points& points,
                                          QORVector2D* out = nullptr);
    // The rim is outside.
    static bool circleContains(double cx, double cy, double radius, double px, double py);
    // Touching circles do not hit; the normal points from circle 2 towards circle 1.
    static bool circleIntersection(double x1, double y1, double r1, double x2, double y2, double r2,
                                   QORIntersectionInfo* info = nullptr);
    // Touching circles hit; the info holds the unit vector across the line of centres and their distance.
    static bool circleCircleIntersection(double x1, double y1, double r1, double x2, double y2, double r2,
                                         QORIntersectionInfo* info = nullptr);
    static bool circleLineIntersection(double cx, double cy, double radius, double x1, double y1, double x2,
                                       double y2, QORIntersectionInfo* info = nullptr);
    // The numbers are read as separate four-number segments, not as a vertex chain.
    static bool circlePolyIntersection(double cx, double cy, double radius, const Points& points,
                                       QORIntersectionInfo* info = nullptr);
    static void flipIntersectionNormal(QORIntersectionInfo* info);
};

}  // namespace qorkit::geom
