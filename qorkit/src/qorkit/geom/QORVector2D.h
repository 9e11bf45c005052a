// The engine's one point and direction type, plus a process-wide pool of spare vectors that code
// borrows for short computations (get) and hands back (dispose) so that scratch work allocates nothing.
// Vectors are shared by reference: keep them in Ref<QORVector2D> and create them with make<> (a vector
// returned to the pool must live on the heap).
#pragma once

#include <cmath>
#include <cstddef>
#include <string>

#include "qorkit/runtime/Ref.h"

namespace qorkit::geom {

class QORVector2D : public RefCounted {
public:
    double x = 0;
    double y = 0;

    QORVector2D() = default;
    explicit QORVector2D(double x_, double y_ = 0) : x(x_), y(y_) {}

    double get_length() const { return std::sqrt(x * x + y * y); }
    double get_lengthSq() const { return x * x + y * y; }

    void init() { x = y = 0; }
    QORVector2D& set(double x_, double y_) { x = x_; y = y_; return *this; }
    QORVector2D& setFrom(const QORVector2D& v) { x = v.x; y = v.y; return *this; }
    // Writes this vector into `out` and returns it; without a destination, into a new vector.
    QORVector2D& copy(QORVector2D& out) const { out.x = x; out.y = y; return out; }
    Ref<QORVector2D> copy() const { return Ref<QORVector2D>(new QORVector2D(x, y)); }
    QORVector2D& add(const QORVector2D& v) { x += v.x; y += v.y; return *this; }
    QORVector2D& sub(const QORVector2D& v) { x -= v.x; y -= v.y; return *this; }
    QORVector2D& addf(double dx, double dy) { x += dx; y += dy; return *this; }
    QORVector2D& mult(double s) { x *= s; y *= s; return *this; }
    QORVector2D& normalize() {
        if (x == 0 && y == 0) return *this;
        double len = get_length();
        x /= len;
        y /= len;
        return *this;
    }
    // Positive angles turn clockwise on the y-down stage.
    QORVector2D& rotate(double angle) {
        double c = std::cos(angle), s = std::sin(angle);
        double nx = c * x - s * y;
        y = s * x + c * y;
        x = nx;
        return *this;
    }
    bool equal(const QORVector2D& v) const { return x == v.x && y == v.y; }
    // Zeroes the vector and puts it back at the head of the pool (nothing detects a double return).
    void dispose() { _dispose(this); }
    std::string toString() const;

    // The pool: get() takes the most recently returned vector (a fresh one when the pool is empty);
    // temp() reads the head without taking it.
    static Ref<QORVector2D> get();
    static QORVector2D& temp();
    static void _dispose(QORVector2D* v);
    static std::size_t _poolCount();
    // Refills the pool with its 200 start-up vectors (class-level state reset for tests).
    static void _resetPool();

    static double dot(const QORVector2D& a, const QORVector2D& b) { return a.x * b.x + a.y * b.y; }
    static double distanceSq(const QORVector2D& a, const QORVector2D& b) {
        return distanceFSq(a.x, a.y, b.x, b.y);
    }
    static double distance(const QORVector2D& a, const QORVector2D& b) { return std::sqrt(distanceSq(a, b)); }
    static double distanceFSq(double x1, double y1, double x2, double y2) {
        double dx = x1 - x2, dy = y1 - y2;
        return dx * dx + dy * dy;
    }
    static double distanceF(double x1, double y1, double x2, double y2) {
        return std::sqrt(distanceFSq(x1, y1, x2, y2));
    }
    static bool inRange(const QORVector2D& a, const QORVector2D& b, double r) { return distanceSq(a, b) < r * r; }
    // Direction from b to a, in -pi..pi.
    static double angleBetween(const QORVector2D& a, const QORVector2D& b) { return std::atan2(a.y - b.y, a.x - b.x); }
    // t is clamped to 0..1; the destination may be one of the inputs.
    static QORVector2D& lerp(const QORVector2D& a, const QORVector2D& b, double t, QORVector2D& out) {
        return lerpF(a.x, a.y, b.x, b.y, t, out);
    }
    static Ref<QORVector2D> lerp(const QORVector2D& a, const QORVector2D& b, double t) {
        Ref<QORVector2D> out(new QORVector2D());
        lerp(a, b, t, *out);
        return out;
    }
    static QORVector2D& lerpF(double x1, double y1, double x2, double y2, double t, QORVector2D& out) {
        t = t > 1 ? 1 : (t < 0 ? 0 : t);
        out.x = x1 + (x2 - x1) * t;
        out.y = y1 + (y2 - y1) * t;
        return out;
    }
    static Ref<QORVector2D> lerpF(double x1, double y1, double x2, double y2, double t) {
        Ref<QORVector2D> out(new QORVector2D());
        lerpF(x1, y1, x2, y2, t, *out);
        return out;
    }
};

}  // namespace qorkit::geom
