// A vector path as one flat array of numbers: a move is 1, x, y; a line is 2, x, y; a cubic curve is
// 3 followed by two control points and the end point. Quadratic curves are stored as cubics.
#pragma once

#include "qorkit/geom/PathIterator.h"
#include "qorkit/runtime/Ref.h"

#include <vector>

namespace qorkit::geom {

class Path : public RefCounted {
public:
    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    // From the current end point (or (0, 0)) through (cx, cy) to (x, y), as the equivalent cubic.
    Path& curveToQuad(double cx, double cy, double x, double y);
    Path& curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // Re-initialises `iterator` on this path, or makes a new one, and returns it.
    PathIterator& getIterator(PathIterator& iterator) const;
    PathIterator getIterator() const { return PathIterator(this); }

    int commandCount = 0;
    std::vector<double> data;
};

}  // namespace qorkit::geom
