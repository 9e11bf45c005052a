// The rectangle's text form.
#include "qorkit/geom/QORRect.h"

#include <cstdio>

namespace qorkit::geom {

namespace {
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
}  // namespace

std::string QORRect::toString() const {
    return "(x=" + number(x) + ", y=" + number(y) + ", width=" + number(width) + ", height=" + number(height) + ")";
}

}  // namespace qorkit::geom
