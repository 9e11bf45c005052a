// The rectangle's text form.
#include "qorkit/geom/QORRect.h"

#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::geom {

std::string QORRect::toString() const {
    return "(x=" + formatNumber(x) + ", y=" + formatNumber(y) + ", width=" + formatNumber(width) +
           ", height=" + formatNumber(height) + ")";
}

}  // namespace qorkit::geom
