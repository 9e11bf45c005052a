// The measuring side of Path: exact bounds (curve extrema solved in closed form), lengths by chords,
// and flattening into polylines with fixed steps or adaptive midpoint subdivision.
#include "qorkit/geom/Path.h"
#include "qorkit/geom/QORRect.h"

#include <cmath>

namespace qorkit::geom {

namespace {

// Cubic Bezier in Bernstein form for one coordinate, so callers evaluate x and y separately with
// the same t. At t = 0 it gives a and at t = 1 it gives d; b and c only pull the curve and are
// usually not on it.
double bezier(double a, double b, double c, double d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

// The measuring methods take the start point from entries 1 and 2, which is only valid when a
// complete move node comes first.
bool startsWithMove(const std::vector<double>& d) { return d.size() >= 3 && d[0] == PathNode::MOVE; }

}  // namespace

// Starts with an empty rectangle at the start point and grows it node by node, while (cx, cy)
// tracks the current point, because a curve node does not store where it begins. Move nodes grow
// the bounds too, even if nothing is drawn from them. A truncated last node ends the walk and the
// bounds gathered so far are returned.
QORRect* Path::getBounds(QORRect& out) const {
    if (!startsWithMove(_data)) return nullptr;
    out.set(get_startX(), get_startY(), 0, 0);
    double cx = get_startX(), cy = get_startY();
    const std::size_t l = _data.size();
    std::size_t i = 3;
    while (i < l) {
        const double code = _data[i];
        if (code == 1 || code == 2) {
            if (i + 3 > l) break;
            cx = _data[i + 1], cy = _data[i + 2];
            out.extend(cx, cy);
            i += 3;
        } else if (code == 3) {
            if (i + 7 > l) break;
            const double* p = &_data[i + 1];
            expandBoundsToContainCurve(out, cx, cy, p[0], p[1], p[2], p[3], p[4], p[5]);
            cx = p[4], cy = p[5];
            i += 7;
        } else {
            // An unknown code is skipped one entry at a time until something that reads as a node
            // code turns up.
            ++i;
        }
    }
    return &out;
}

// Fills a fresh rectangle through the other overload, whose null result is passed on as a null
// Ref.
Ref<QORRect> Path::getBounds() const {
    Ref<QORRect> r(new QORRect(0, 0, 0, 0));
    return getBounds(*r) ? r : nullptr;
}

// Adds both end points, then the curve points where x or y turns round. Those are the roots of the
// derivative w*t^2 + A*t + u, solved per axis. For coordinates 0, 10, 10, 0 this gives w = 0, A =
// -60, u = 30, so t = 0.5 and the bounds reach 7.5, not the control points' 10.
QORRect& Path::expandBoundsToContainCurve(QORRect& rect, double x0, double y0, double x1, double y1, double x2,
                                          double y2, double x3, double y3) {
    rect.extend(x0, y0);
    rect.extend(x3, y3);
    auto axis = [&](double a, double b, double c, double d) {
        const double w = 3 * (-a + 3 * b - 3 * c + d);
        const double A = 6 * (a - 2 * b + c);
        const double u = 3 * (b - a);
        // Only interior parameters matter, since t = 0 and t = 1 are the end points already added.
        // The whole point at t is added for either axis; it lies on the curve, so it cannot make
        // the bounds too large.
        auto take = [&](double t) {
            if (t > 0 && t < 1) expandBoundsToContainCurvePoint(rect, x0, y0, x1, y1, x2, y2, x3, y3, t);
        };
        // The cubic term vanishes here, and the quadratic formula would divide by nearly zero. The
        // derivative is then linear with one root, or constant with no turning point when A
        // vanishes as well.
        if (std::fabs(w) < 1e-12) {
            if (std::fabs(A) < 1e-12) return;
            take(-u / A);
            return;
        }
        const double D = A * A - 4 * u * w;
        // No real roots means the coordinate runs in one direction over the whole curve, so the
        // end points suffice.
        if (D < 0) return;
        const double s = std::sqrt(D);
        take((s - A) / (2 * w));
        take((-A - s) / (2 * w));
    };
    axis(x0, x1, x2, x3);
    axis(y0, y1, y2, y3);
    return rect;
}

void Path::expandBoundsToContainCurvePoint(QORRect& rect, double x0, double y0, double x1, double y1, double x2,
                                           double y2, double x3, double y3, double t) {
    rect.extend(bezier(x0, x1, x2, x3, t), bezier(y0, y1, y2, y3, t));
}

// Sums n straight chords between evenly spaced parameters, so the result approaches the true
// length from below as n grows.
double Path::curveLength(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                         int n) const {
    if (n < 1) return 0;
    const double step = 1.0 / n;
    double t = step, px = x0, py = y0, length = 0;
    for (int k = 0; k < n; ++k) {
        const double x = bezier(x0, x1, x2, x3, t), y = bezier(y0, y1, y2, y3, t);
        length += std::hypot(x - px, y - py);
        px = x, py = y;
        // The steps accumulate rounding: ten additions of 0.1 end just under 1, so the last sample
        // may miss the end point by a tiny amount.
        t += step;
    }
    return length;
}

double Path::getLength() const {
    if (nodeCount == 0 || !startsWithMove(_data) || _data.size() < 6) return 0;
    double cx = get_startX(), cy = get_startY(), length = 0;
    const std::size_t l = _data.size();
    std::size_t i = 3;
    // This condition guarantees the three entries of a move or line; only the longer curve node
    // needs its own check below.
    while (i + 2 < l) {
        const double code = _data[i];
        if (code == 1 || code == 2) {
            const double x = _data[i + 1], y = _data[i + 2];
            // A move relocates the current point without adding length, so gaps between sub-paths
            // are not counted.
            if (code == 2) length += std::hypot(x - cx, y - cy);
            cx = x, cy = y;
            i += 3;
        } else if (code == 3) {
            if (i + 7 > l) break;
            const double* p = &_data[i + 1];
            length += curveLength(cx, cy, p[0], p[1], p[2], p[3], p[4], p[5], 10);
            cx = p[4], cy = p[5];
            i += 7;
        } else {
            ++i;
        }
    }
    return length;
}

// The threshold is a cosine, where -1 means perfectly flat, so a positive tolerance is negated and
// 0.99 and -0.99 mean the same. Values nearer to 1 give more points.
std::vector<double> Path::getPolyLine(double tolerance, bool dropClosing) const {
    return getPolyLineImpl(tolerance > 0 ? -tolerance : tolerance, -1, dropClosing);
}

// Each curve yields n points: n - 1 inside it and its end. The value -1 is reserved, as it selects
// adaptive subdivision in getPolyLineImpl.
std::vector<double> Path::getPolyLineFixed(int n, bool dropClosing) const { return getPolyLineImpl(0, n, dropClosing); }

std::vector<double> Path::getPolyLineImpl(double threshold, int n, bool dropClosing) const {
    std::vector<double> out;
    if (nodeCount == 0 || !startsWithMove(_data)) return out;
    double cx = get_startX(), cy = get_startY();
    const std::size_t l = _data.size();
    // Only the node that ends exactly at the end of the data can be dropped, and only if it equals
    // the first point written, compared without tolerance.
    auto isClosingPoint = [&](std::size_t nodeEnd, double x, double y) {
        if (!dropClosing || nodeEnd != l) return false;
        const double fx = out.size() >= 2 ? out[0] : 0, fy = out.size() >= 2 ? out[1] : 0;
        return x == fx && y == fy;
    };
    std::size_t i = 0;
    while (i < l) {
        const double code = _data[i];
        if (code == 1 || code == 2) {
            if (i + 3 > l) break;
            const double x = _data[i + 1], y = _data[i + 2];
            // Moves write their point like lines do, so several sub-paths run together in one list
            // with no marker between them.
            if (!isClosingPoint(i + 3, x, y)) out.insert(out.end(), {x, y});
            cx = x, cy = y;
            i += 3;
        } else if (code == 3) {
            if (i + 7 > l) break;
            const double* p = &_data[i + 1];
            const double c1x = p[0], c1y = p[1], c2x = p[2], c2y = p[3], ex = p[4], ey = p[5];
            // Both branches write interior points only; the curve's end is appended afterwards,
            // where the closing test can still leave it out.
            if (n == -1) {
                getCurveSubDivisions(cx, cy, c1x, c1y, c2x, c2y, ex, ey, 0, cx, cy, 1, ex, ey, threshold, out.size(),
                                     out);
            } else {
                for (int k = 1; k < n; ++k) {
                    const double t = double(k) / n;
                    out.insert(out.end(), {bezier(cx, c1x, c2x, ex, t), bezier(cy, c1y, c2y, ey, t)});
                }
            }
            if (!isClosingPoint(i + 7, ex, ey)) out.insert(out.end(), {ex, ey});
            cx = ex, cy = ey;
            i += 7;
        } else {
            ++i;
        }
    }
    return out;
}

// Inserts the interior points between t0 and t1 into out at entry index, in curve order, and
// returns how many points it added. The count lets the caller find where its own midpoint belongs
// after the left half has been filled in.
int Path::getCurveSubDivisions(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                               double t0, double p0x, double p0y, double t1, double p1x, double p1y, double threshold,
                               std::size_t index, std::vector<double>& out, int depth) const {
    if (depth >= kMaxSubdivisionDepth) return 0;
    const double m = (t0 + t1) / 2;
    const double mx = bezier(x0, x1, x2, x3, m), my = bezier(y0, y1, y2, y3, m);
    const double ux = p0x - mx, uy = p0y - my, vx = p1x - mx, vy = p1y - my;
    const double ul = std::hypot(ux, uy), vl = std::hypot(vx, vy);
    // Cosine of the angle at the midpoint between the directions to the two ends: -1 when all
    // three are in line, larger the sharper the bend. With a threshold of -0.99 splitting goes on
    // while the angle is below about 172 degrees.
    const double dot = (ux / ul) * (vx / vl) + (uy / ul) * (vy / vl);
    // If the midpoint coincides with an end, the division gives 0/0 and the NaN ends the recursion
    // there.
    if (std::isnan(dot) || dot <= threshold) return 0;
    const int j = getCurveSubDivisions(x0, y0, x1, y1, x2, y2, x3, y3, t0, p0x, p0y, m, mx, my, threshold, index, out,
                                       depth + 1);
    // Each point takes two entries: with index 4 and j = 3 the midpoint goes to entry 10 and the
    // right half starts at 12.
    const std::size_t at = index + 2 * static_cast<std::size_t>(j);
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), {mx, my});
    const int k =
        getCurveSubDivisions(x0, y0, x1, y1, x2, y2, x3, y3, m, mx, my, t1, p1x, p1y, threshold, at + 2, out,
                             depth + 1);
    return j + 1 + k;
}

}  // namespace qorkit::geom
