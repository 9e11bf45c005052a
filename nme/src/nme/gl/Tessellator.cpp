// Fans, convexity and stroke geometry (quads, joins, caps).
#include "nme/gl/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace nme::gl {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool same(Point2 a, Point2 b) { return a.x == b.x && a.y == b.y; }

double cross(Point2 o, Point2 a, Point2 b) {
    return double(a.x - o.x) * double(b.y - a.y) - double(a.y - o.y) * double(b.x - a.x);
}

// Whether the triangle (c, p, q) lies where (v - c) . d <= 0: behind c, seen along d.
bool behind(Point2 c, Point2 d, Point2 p, Point2 q) {
    return (p.x - c.x) * d.x + (p.y - c.y) * d.y <= 0 && (q.x - c.x) * d.x + (q.y - c.y) * d.y <= 0;
}

// A round join or cap: the disc at c, less the slices that the quads beside it already cover, so
// the union (what the stencil keeps) is the same with far fewer triangles. `in` is the direction
// of a segment ending at c, `onward` of one starting there; a zero direction covers nothing.
void disc(Point2 c, float radius, std::vector<Point2>& out, Point2 in = {0, 0}, Point2 onward = {0, 0}) {
    const Point2 back{-onward.x, -onward.y};
    const bool hasIn = in.x != 0 || in.y != 0, hasOnward = onward.x != 0 || onward.y != 0;
    int segments = std::clamp(int(std::ceil(radius * 1.5f)) + 6, 8, 48);
    Point2 prev{c.x + radius, c.y};
    for (int i = 1; i <= segments; ++i) {
        double a = 2 * kPi * i / segments;
        Point2 next{c.x + float(std::cos(a) * radius), c.y + float(std::sin(a) * radius)};
        if (!(hasIn && behind(c, in, prev, next)) && !(hasOnward && behind(c, back, prev, next))) {
            out.push_back(c);
            out.push_back(prev);
            out.push_back(next);
        }
        prev = next;
    }
}

}  // namespace

std::vector<Point2> Tessellator::cleaned(const std::vector<Point2>& outline) {
    std::vector<Point2> result;
    result.reserve(outline.size());
    cleaned(outline, result);
    return result;
}

void Tessellator::cleaned(const std::vector<Point2>& outline, std::vector<Point2>& out) {
    out.clear();
    for (const auto& p : outline) {
        if (out.empty() || !same(out.back(), p)) out.push_back(p);
    }
    while (out.size() > 1 && same(out.front(), out.back())) out.pop_back();
}

bool Tessellator::isConvex(const std::vector<Point2>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    int sign = 0;
    double turning = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Point2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
        double z = cross(a, b, c);
        if (z != 0) {
            int s = z > 0 ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        double in = std::atan2(double(b.y - a.y), double(b.x - a.x));
        double outA = std::atan2(double(c.y - b.y), double(c.x - b.x));
        double turn = outA - in;
        while (turn > kPi) turn -= 2 * kPi;
        while (turn < -kPi) turn += 2 * kPi;
        turning += turn;
    }
    return sign != 0 && std::abs(std::abs(turning) - 2 * kPi) < 1e-3;
}

void Tessellator::fanTriangles(const std::vector<Point2>& outline, std::vector<Point2>& out) {
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        out.push_back(outline[0]);
        out.push_back(outline[i]);
        out.push_back(outline[i + 1]);
    }
}

void Tessellator::convexIndices(std::size_t count, std::vector<std::uint16_t>& out) {
    for (std::size_t i = 1; i + 1 < count; ++i) {
        out.push_back(0);
        out.push_back(static_cast<std::uint16_t>(i));
        out.push_back(static_cast<std::uint16_t>(i + 1));
    }
}

void Tessellator::strokeTriangles(const std::vector<Point2>& polyline, bool closed, float thickness,
                                  std::vector<Point2>& out, display::CapsStyle caps, display::JointStyle joints,
                                  float miterLimit) {
    if (polyline.size() < 2 || !(thickness > 0)) return;
    const float half = thickness * 0.5f;
    const std::size_t n = polyline.size();
    const std::size_t segments = closed ? n : n - 1;
    // Unit direction of each segment; zero-length segments were removed by the caller. A segment
    // shorter than the half-width does not cover the disc's slice beside it, so it offers none.
    // Worked out where needed rather than stored, so a stroke allocates only its output.
    auto directionIfAsLong = [&](std::size_t i, float atLeast) {
        Point2 a = polyline[i], b = polyline[(i + 1) % n];
        float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
        return length > 0 && length >= atLeast ? Point2{dx / length, dy / length} : Point2{0, 0};
    };
    auto direction = [&](std::size_t i) { return directionIfAsLong(i, 0); };
    auto covering = [&](std::size_t i) { return directionIfAsLong(i, half); };
    for (std::size_t i = 0; i < segments; ++i) {
        Point2 a = polyline[i], b = polyline[(i + 1) % n];
        const Point2 d = direction(i);
        float nx = -d.y * half, ny = d.x * half;
        Point2 a0{a.x + nx, a.y + ny}, a1{a.x - nx, a.y - ny}, b0{b.x + nx, b.y + ny}, b1{b.x - nx, b.y - ny};
        out.insert(out.end(), {a0, b0, a1, b0, b1, a1});
    }

    auto join = [&](Point2 p, std::size_t before, std::size_t after) {
        const Point2 d0 = direction(before), d1 = direction(after);
        if (joints == display::JointStyle::Round) {
            disc(p, half, out, covering(before), covering(after));
            return;
        }
        double turn = double(d0.x) * d1.y - double(d0.y) * d1.x;
        if (turn == 0 && d0.x * d1.x + d0.y * d1.y > 0) return;  // straight on
        // The outer side is away from the turn.
        float side = turn > 0 ? -1.0f : 1.0f;
        Point2 n0{-d0.y * half * side, d0.x * half * side}, n1{-d1.y * half * side, d1.x * half * side};
        Point2 o0{p.x + n0.x, p.y + n0.y}, o1{p.x + n1.x, p.y + n1.y};
        if (joints == display::JointStyle::Miter) {
            float mx = n0.x + n1.x, my = n0.y + n1.y, ml = std::sqrt(mx * mx + my * my);
            if (ml > 0) {
                float cosHalf = (mx * n0.x + my * n0.y) / (ml * half);
                if (cosHalf > 0 && 1.0f / cosHalf <= miterLimit) {
                    float length = half / cosHalf;
                    Point2 tip{p.x + mx / ml * length, p.y + my / ml * length};
                    out.insert(out.end(), {p, o0, tip, p, tip, o1});
                    return;
                }
            }
        }
        out.insert(out.end(), {p, o0, o1});
    };
    for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
        join(polyline[i], (i + segments - 1) % segments, i % segments);
    }

    if (closed) return;
    auto cap = [&](Point2 p, Point2 outward, Point2 in, Point2 onward) {
        if (caps == display::CapsStyle::Round) {
            disc(p, half, out, in, onward);
        } else if (caps == display::CapsStyle::Square) {
            float nx = -outward.y * half, ny = outward.x * half;
            Point2 e{p.x + outward.x * half, p.y + outward.y * half};
            Point2 p0{p.x + nx, p.y + ny}, p1{p.x - nx, p.y - ny}, e0{e.x + nx, e.y + ny}, e1{e.x - nx, e.y - ny};
            out.insert(out.end(), {p0, e0, p1, e0, e1, p1});
        }
    };
    const Point2 first = direction(0);
    cap(polyline.front(), {-first.x, -first.y}, {0, 0}, covering(0));
    cap(polyline.back(), direction(segments - 1), covering(segments - 1), {0, 0});
}

}  // namespace nme::gl
