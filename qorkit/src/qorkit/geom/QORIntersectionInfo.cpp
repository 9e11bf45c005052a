// Text form of an intersection record.
#include "qorkit/geom/QORIntersectionInfo.h"

#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::geom {

std::string QORIntersectionInfo::toString() const {
    return "{ " + formatNumber(amount) + ", [" + formatNumber(normalX) + ", " + formatNumber(normalY) + "] }";
}

}  // namespace qorkit::geom
