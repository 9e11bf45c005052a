// A 2D vector outline stored as one flat list of numbers: each node is a type code followed by its
// coordinates (move 1, x, y; line 2, x, y; cubic curve 3, c1x, c1y, c2x, c2y, x, y). Built by
// drawing calls, the shape helpers and the compact text form; read back through PathIterator;
// measured (exact bounds, length) and flattened into polylines.
#pragma once

#include "qorkit/geom/PathIterator.h"
#include "qorkit/runtime/Error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorkit::geom {

class QORRect;

class Path : public RefCounted {
public:
    static constexpr int CHAR_CURVE = 67;
    static constexpr int CHAR_MOVE = 77;
    static constexpr int CHAR_LINE = 76;
    static constexpr int CHAR_SEP = 44;
    static constexpr double TWO_THIRDS = 2.0 / 3.0;

    double get_startX() const { return _data.size() < 3 ? 0 : _data[1]; }
    double get_startY() const { return _data.size() < 3 ? 0 : _data[2]; }
    double get_endX() const { return _data.size() < 3 ? 0 : _data[_data.size() - 2]; }
    double get_endY() const { return _data.size() < 3 ? 0 : _data[_data.size() - 1]; }
    bool get_closed() const {
        return _data.size() < 3 || (get_startX() == get_endX() && get_startY() == get_endY());
    }

    Path& moveTo(double x, double y);
    // On an empty path only starts it (a move, no line).
    Path& lineTo(double x, double y);
    // On an empty path first moves to the first control point.
    Path& curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // From the current end point (or (0, 0)) through (cx, cy) to (x, y), stored as the equivalent cubic.
    Path& curveToQuad(double cx, double cy, double x, double y);
    // A line back to the start, only once the path has at least three nodes.
    Path& close();
    Path& merge(const Path& other);
    Ref<Path> copy() const;
    Path& transform(double a, double b, double c, double d, double tx, double ty);

    // Replays the nodes onto anything with moveTo, lineTo and curveTo (drawing surfaces, another
    // path). The length is read once, so replaying a path onto itself appends exactly one copy.
    template <class Target>
    Path& applyTo(Target* target) {
        return applyToTransformed(target);
    }
    template <class Target>
    Path& applyToTransformed(Target* target, double a = 1, double b = 0, double c = 0, double d = 1, double tx = 0,
                             double ty = 0) {
        const std::size_t l = _data.size();
        std::size_t i = 0;
        auto X = [&](double x, double y) { return a * x + c * y + tx; };
        auto Y = [&](double x, double y) { return b * x + d * y + ty; };
        while (i + 3 <= l) {
            const double code = _data[i];
            if (code == 1 || code == 2) {
                const double x = _data[i + 1], y = _data[i + 2];
                if (!target) throw Error("Null Object Reference");
                if (code == 1) target->moveTo(X(x, y), Y(x, y));
                else target->lineTo(X(x, y), Y(x, y));
                i += 3;
            } else if (code == 3) {
                if (i + 7 > l) break;
                const double* p = &_data[i + 1];
                const double c1x = p[0], c1y = p[1], c2x = p[2], c2y = p[3], ex = p[4], ey = p[5];
                if (!target) throw Error("Null Object Reference");
                target->curveTo(X(c1x, c1y), Y(c1x, c1y), X(c2x, c2y), Y(c2x, c2y), X(ex, ey), Y(ex, ey));
                i += 7;
            } else {
                ++i;
            }
        }
        return *this;
    }

    // Re-initialises `iterator` on this path (keeping its node) and returns it.
    PathIterator& getIterator(PathIterator& iterator) const;
    PathIterator getIterator() const { return PathIterator(this); }
    PathIterator iterator() const { return PathIterator(this); }

    // With fewer than two sub-paths, this path itself; otherwise one new path per move node.
    std::vector<Ref<Path>> getSubPaths();
    // "M x, y, L x, y, C ..." for people; fromString does not read it back.
    std::string toString() const;

    // The comma-separated "M,x,y,L,x,y,C,..." form; null for a null text. Never fails.
    static Ref<Path> fromString(const std::optional<std::string>& text);
    static Ref<Path> fromString(std::string_view text);
    static Ref<Path> rect(double x, double y, double width, double height, double radius = 0, Ref<Path> path = {});
    static Ref<Path> circle(double cx, double cy, double r, Ref<Path> path = {});
    static Ref<Path> ellipse(double cx, double cy, double rx, double ry, Ref<Path> path = {});

    // Measurement and flattening (PathMeasurement.cpp).
    // Exact bounds, curve extrema included; null (destination unchanged) without a leading move.
    QORRect* getBounds(QORRect& destination) const;
    Ref<QORRect> getBounds() const;
    double getLength() const;
    double curveLength(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                       int n = 10) const;
    // Polylines as x, y pairs back to back.
    std::vector<double> getPolyLine(double tolerance = 0.99, bool dropClosing = false) const;
    std::vector<double> getPolyLineFixed(int n = 10, bool dropClosing = false) const;
    std::vector<double> getPolyLineImpl(double threshold, int n = -1, bool dropClosing = false) const;
    int getCurveSubDivisions(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                             double t0, double p0x, double p0y, double t1, double p1x, double p1y, double threshold,
                             std::size_t index, std::vector<double>& out, int depth = 0) const;
    // Subdivision stops this deep (at most 2^16 - 1 points per curve) so extreme curves cannot hang.
    static constexpr int kMaxSubdivisionDepth = 16;
    static QORRect& expandBoundsToContainCurve(QORRect& rect, double x0, double y0, double x1, double y1, double x2,
                                               double y2, double x3, double y3);
    static void expandBoundsToContainCurvePoint(QORRect& rect, double x0, double y0, double x1, double y1, double x2,
                                                double y2, double x3, double y3, double t);

    int nodeCount = 0;
    int pathCount = 0;
    std::vector<double> _data;
};

}  // namespace qorkit::geom
