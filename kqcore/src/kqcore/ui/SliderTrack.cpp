/*
 * Pure arithmetic without state, so the result depends on the arguments alone.
 */
#include "kqcore/ui/SliderTrack.h"

#include <cmath>

namespace kqcore::ui {

double SliderTrack::snap(double value, double min, double max, double stepBy) {
    if (value < min) value = min;
    else if (value > max) value = max;
    // Halves round up: with step 5, 12.5 becomes 5 * floor(3.0) = 15.
    if (stepBy > 0) value = stepBy * std::floor(value / stepBy + 0.5);
    return value;
}

std::optional<double> SliderTrack::offsetFor(double value, double min, double max, double length) {
    const double range = max - min;
    if (range == 0 || length <= 0) return std::nullopt;
    return (value - min) / range * length;
}

}  // namespace kqcore::ui
