// How two shapes overlap: the direction the first must move to get out of the second, and how far.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <string>

namespace qorkit::geom {

class QORIntersectionInfo : public RefCounted {
public:
    double normalX = 0;
    double normalY = 0;
    double amount = 0;

    void setFrom(const QORIntersectionInfo& info) {
        normalX = info.normalX;
        normalY = info.normalY;
        amount = info.amount;
    }
    void setNormal(double x = 0, double y = 0) {
        normalX = x;
        normalY = y;
    }
    // "{ amount, [normalX, normalY] }"
    std::string toString() const;
};

}  // namespace qorkit::geom
