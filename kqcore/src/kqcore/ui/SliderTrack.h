// The value rules both widget kits' sliders share: a value is clamped to [min, max] and snapped to
// the nearest step, and it sits at a proportional offset along the track.
#pragma once

#include <optional>

namespace kqcore::ui {

class SliderTrack {
public:
    // Clamped to the range, then rounded to the nearest multiple of a positive step.
    static double snap(double value, double min, double max, double stepBy);
    // How far along a track of the given length the value sits; none for an empty range or a track
    // of no length, which leave only one place for the handle.
    static std::optional<double> offsetFor(double value, double min, double max, double length);
};

}  // namespace kqcore::ui
