/*
 * Compares fill styles and turns recorded paths of lines and quadratic curves into polylines. The
 * returning overload of flatten fills a fresh vector through the other one, which reuses the
 * caller's storage.
 */
#include "nme/display/GraphicsData.h"

#include <algorithm>
#include <cmath>

namespace nme::display {

bool FillStyle::sameAs(const FillStyle& o) const {
    if (kind != o.kind) return false;
    if (kind == Kind::Solid) return color == o.color && alpha == o.alpha;
    return bitmap == o.bitmap && repeat == o.repeat && smooth == o.smooth;
}

std::vector<geom::Point> Subpath::flatten(double tolerance) const {
    std::vector<geom::Point> out;
    flatten(tolerance, out);
    return out;
}

void Subpath::flatten(double tolerance, std::vector<geom::Point>& out) const {
    // Written as a negation so that NaN, like zero or a negative tolerance, falls back to 0.25.
    if (!(tolerance > 0)) tolerance = 0.25;
    out.assign(1, start);
    geom::Point from = start;
    for (const PathSegment& s : segments) {
        if (s.curve) {
            // A quadratic's uniform split into n pieces strays at most |p0 - 2p1 + p2| / (8 n²).
            double ddx = from.x - 2 * s.control.x + s.to.x;
            double ddy = from.y - 2 * s.control.y + s.to.y;
            // From (0,0) through (50,100) to (100,0) at tolerance 0.25, the hypot is 200, so n is
            // sqrt(200 / 2) = 10 pieces.
            double n = std::ceil(std::sqrt(std::hypot(ddx, ddy) / (8 * tolerance)));
            // Clamping before the cast keeps the value within int range.
            int steps = std::isfinite(n) ? static_cast<int>(std::clamp(n, 1.0, 1000.0)) : 1;
            for (int i = 1; i < steps; ++i) {
                double t = double(i) / steps, u = 1 - t;
                out.push_back({u * u * from.x + 2 * u * t * s.control.x + t * t * s.to.x,
                               u * u * from.y + 2 * u * t * s.control.y + t * t * s.to.y});
            }
        }
        out.push_back(s.to);
        from = s.to;
    }
}

}  // namespace nme::display
