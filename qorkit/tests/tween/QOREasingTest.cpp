#include "qorkit/tween/QOREasing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace qorkit::tween;

namespace {

struct EasingCase {
    const char* curve;
    double t;
    double expected;
};

// Known values of each curve, including inputs outside 0..1 (never clamped) and both ends.
const EasingCase kCases[] = {
    {"linearEaseNone", -1, -1},        {"linearEaseNone", 0.3, 0.3},
    {"quadraticEaseIn", 2, 4},         {"quadraticEaseIn", 0.5, 0.25},
    {"quadraticEaseOut", 0.5, 0.75},   {"quadraticEaseInOut", 0.25, 0.125},
    {"quadraticEaseInOut", 0.5, 0.5},  {"quadraticEaseInOut", 1, 1},
    {"bounceEaseOut", 0.5, 0.765625},  {"bounceEaseOut", 1, 1},
    {"bounceEaseOut", 0.2, 0.3025},    {"bounceEaseOut", 0.8, 0.94},
    {"bounceEaseOut", 1.2, 7.5625 * (1.2 - 0.9545454545454546) * (1.2 - 0.9545454545454546) + 0.984375},
    {"bounceEaseIn", 0.25, 0.02734375}, {"bounceEaseIn", 1, 1},
    {"bounceEaseInOut", 0.25, 0.1171875}, {"bounceEaseInOut", 0.75, 0.8828125},
    {"backIn", 0, 0},                  {"backIn", 1, 1},
    {"backOut", 0, 0},                 {"backOut", 1, 1},
    {"backInOut", 1, 1},               {"backInOut", 0, 0},
    {"elasticIn", 0, 0},               {"elasticIn", 1, 1},
    {"elasticOut", 0, 0},              {"elasticOut", 1, 1},
    {"elasticInOut", 0, 0},            {"elasticInOut", 1, 1},
    {"elasticOut", 5.0 / 60, 1.0 + std::pow(2.0, -10 * 5.0 / 60) * std::sin((10 * 5.0 / 60 - 0.75) * (2 * M_PI / 3))},
};

TEST(QOREasing, KnownValues) {
    for (const auto& c : kCases) {
        Easing f = QOREasing::byName(c.curve);
        ASSERT_TRUE(f) << c.curve;
        EXPECT_NEAR(f(c.t), c.expected, 1e-12) << c.curve << "(" << c.t << ")";
    }
}

TEST(QOREasing, OvershootingCurvesLeaveTheUnitRange) {
    struct Range {
        const char* curve;
        bool above;
        bool below;
    };
    const Range ranges[] = {
        {"backOut", true, false},    {"backInOut", true, true},    {"elasticOut", true, false},
        {"elasticInOut", true, true}, {"backIn", false, true},     {"elasticIn", false, true},
    };
    for (const auto& r : ranges) {
        Easing f = QOREasing::byName(r.curve);
        double hi = -1e9, lo = 1e9;
        for (int i = 1; i < 1000; ++i) {
            double v = f(i / 1000.0);
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
        EXPECT_EQ(hi > 1, r.above) << r.curve;
        EXPECT_EQ(lo < 0, r.below) << r.curve;
    }
}

TEST(QOREasing, UnknownNameGivesAnEmptyFunctionThatThrowsWhenCalled) {
    Easing f = QOREasing::byName("noSuchCurve");
    EXPECT_FALSE(f);
    EXPECT_THROW(f(0.5), qorkit::Error);
}

}  // namespace
