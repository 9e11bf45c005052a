// One command of a vector path as an iterator hands it out: a move or line uses (x1, y1); a cubic
// curve has the control points (x1, y1), (x2, y2) and the end point (x3, y3).
#pragma once

namespace qorkit::geom {

class PathNode {
public:
    static constexpr int MOVE = 1;
    static constexpr int LINE = 2;
    static constexpr int CURVE_CUBIC = 3;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    int type = 0;

    bool get_isMove() const { return type == MOVE; }
    bool get_isLine() const { return type == LINE; }
    bool get_isCurve() const { return type == CURVE_CUBIC; }
};

}  // namespace qorkit::geom
