// Easing formulas; constants are the classic Penner ones with overshoot 1.70158.
#include "qorkit/tween/QOREasing.h"

#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>
#include <utility>

namespace qorkit::tween {

namespace {
constexpr double kPi = 3.141592653589793;
QORKIT_REGISTER_CLASS(ClassRegistry::define<QOREasing>("qorkit.tween.QOREasing"));
}  // namespace

double QOREasing::linearEaseNone(double t) { return t; }
double QOREasing::quadraticEaseIn(double t) { return t * t; }
double QOREasing::quadraticEaseOut(double t) { return -t * (t - 2); }

// The halves meet at t = 0.5: 2 * 0.25 gives 0.5, and -2 * 0.5 * -1.5 - 1 gives the same.
double QOREasing::quadraticEaseInOut(double t) {
    if (t < 0.5) return 2 * t * t;
    return -2 * t * (t - 2) - 1;
}

double QOREasing::bounceEaseOut(double t) {
    constexpr double n = 7.5625;
    if (t < 0.36363636363636365) return n * t * t;
    if (t < 0.7272727272727273) {
        double v = t - 0.5454545454545454;
        return n * v * v + 0.75;
    }
    if (t < 0.9090909090909091) {
        double v = t - 0.8181818181818182;
        return n * v * v + 0.9375;
    }
    double v = t - 0.9545454545454546;
    return n * v * v + 0.984375;
}

double QOREasing::bounceEaseIn(double t) { return 1 - bounceEaseOut(1 - t); }

double QOREasing::bounceEaseInOut(double t) {
    double u = 2 * t;
    if (u < 1) return (1 - bounceEaseOut(1 - u)) * 0.5;
    return bounceEaseOut(u - 1) * 0.5 + 0.5;
}

// Negative for t between 0 and about 0.63: backIn(0.5) is about -0.088, so a tweened value first
// moves away from its target.
double QOREasing::backIn(double t) { return 2.70158 * t * t * t - 1.70158 * t * t; }

double QOREasing::backOut(double t) {
    double u = t - 1;
    return 1 + 2.70158 * u * u * u + 1.70158 * u * u;
}

// 2.5949095 is 1.70158 * 1.525, and 7.189819 is twice 3.5949095; they must change together, or the
// halves no longer meet at 0.5.
double QOREasing::backInOut(double t) {
    if (t < 0.5) return (2 * t) * (2 * t) * (7.189819 * t - 2.5949095) * 0.5;
    double u = 2 * t - 2;
    return (u * u * (3.5949095 * u + 2.5949095) + 2) * 0.5;
}

// The formula alone would give about -0.0005 at t = 0, so the end points are returned exactly.
double QOREasing::elasticIn(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * kPi / 3));
}

double QOREasing::elasticOut(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    return std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * (2 * kPi / 3)) + 1;
}

double QOREasing::elasticInOut(double t) {
    if (t == 0) return 0;
    if (t == 1) return 1;
    constexpr double c = 2 * kPi / 4.5;
    if (t < 0.5) return -0.5 * std::pow(2.0, 20 * t - 10) * std::sin((20 * t - 11.125) * c);
    return 0.5 * std::pow(2.0, 10 - 20 * t) * std::sin((20 * t - 11.125) * c) + 1;
}

// Names match exactly, case included; a curve left out of this table cannot be found by name.
Easing QOREasing::byName(std::string_view name) {
    static const std::pair<std::string_view, double (*)(double)> kCurves[] = {
        {"linearEaseNone", linearEaseNone},   {"quadraticEaseIn", quadraticEaseIn},
        {"quadraticEaseOut", quadraticEaseOut}, {"quadraticEaseInOut", quadraticEaseInOut},
        {"bounceEaseOut", bounceEaseOut},     {"bounceEaseIn", bounceEaseIn},
        {"bounceEaseInOut", bounceEaseInOut}, {"backIn", backIn},
        {"backOut", backOut},                 {"backInOut", backInOut},
        {"elasticIn", elasticIn},             {"elasticOut", elasticOut},
        {"elasticInOut", elasticInOut},
    };
    for (const auto& [curveName, fn] : kCurves)
        if (curveName == name) return fn;
    return {};
}

}  // namespace qorkit::tween
