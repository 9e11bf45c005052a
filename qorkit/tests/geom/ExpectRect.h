// A rectangle checked field by field to within rounding, so a failure names the field that is off.
#pragma once

#include "qorkit/geom/QORRect.h"

#include <gtest/gtest.h>

namespace geomtest {

inline void expectRect(const qorkit::geom::QORRect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace geomtest
