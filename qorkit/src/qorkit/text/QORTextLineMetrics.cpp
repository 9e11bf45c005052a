/*
 * Formats a line record's string and box as readable text, leaving out its tags.
 */
#include "qorkit/text/QORTextLineMetrics.h"

namespace qorkit::text {

std::string QORTextLineMetrics::toString() const {
    return "{\"" + string + "\", x: " + std::to_string(x) + ", y: " + std::to_string(y) + ", w: " +
           std::to_string(width) + ", h: " + std::to_string(height) + "}";
}

}  // namespace qorkit::text
