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

void disc(Point2 c, float radius, std::vector<Point2>& out) {
    int segments = std::clamp(int(std::ceil(radius * 1.5f)) + 6, 8, 48);
    Point2 prev{c.x + radius, c.y};
    for (int i = 1; i <= segments; ++i) {
        double a = 2 * kPi * i / segments;
        Point2 next{c.x + float(std::cos(a) * radius), c.y + float(std::sin(a) * radius)};
        out.push_back(c);
        out.push_back(prev);
        out.push_back(next);
        prev = next;
    }
}

}  // namespace

std::vector<Point2> Tessellator::cleaned(const std::vector<Point2>& outline) {
    std::vector<Point2> result;
    result.reserve(outline.size());
    for (const auto& p : outline) {
        if (result.empty() || !same(result.back(), p)) result.push_back(p);
    }
    while (result.size() > 1 && same(result.front(), result.back())) result.pop_back();
    return result;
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
                                  std::vector<Point2>& out) {
    if (polyline.size() < 2 || !(thickness > 0)) return;
    const float half = thickness * 0.5f;
    const std::size_t segments = closed ? polyline.size() : polyline.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        Point2 a = polyline[i], b = polyline[(i + 1) % polyline.size()];
        float dx = b.x - a.x, dy = b.y - a.y;
        float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0) continue;
        float nx = -dy / length * half, ny = dx / length * half;
        Point2 a0{a.x + nx, a.y + ny}, a1{a.x - nx, a.y - ny}, b0{b.x + nx, b.y + ny}, b1{b.x - nx, b.y - ny};
        out.insert(out.end(), {a0, b0, a1, b0, b1, a1});
    }
    for (const auto& p : polyline) disc(p, half, out);
}

}  // namespace nme::gl
