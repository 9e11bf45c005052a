// One node of a vector path as an iterator hands it out: a move or line carries its point in
// (x1, y1); a cubic curve its control points in (x1, y1), (x2, y2) and its end point in (x3, y3).
#pragma once

#include "qorkit/runtime/Ref.h"

namespace qorkit::geom {

class PathNode : public RefCounted {
public:
    static constexpr int MOVE = 1;
    static constexpr int LINE = 2;
    static constexpr int CURVE_CUBIC = 3;

    // Missing coordinates are 0; the type is truncated toward zero.
    void set(double type_, double x1_, double y1_, double x2_ = 0, double y2_ = 0, double x3_ = 0, double y3_ = 0) {
        type = static_cast<int>(type_);
        x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_, x3 = x3_, y3 = y3_;
    }

    bool get_isMove() const { return type == MOVE; }
    bool get_isLine() const { return type == LINE; }
    bool get_isCurve() const { return type == CURVE_CUBIC; }

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    int type = 0;
};

}  // namespace qorkit::geom
