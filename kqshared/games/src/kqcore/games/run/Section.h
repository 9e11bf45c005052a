// One piece of a running track as queued on its builder: a full loop, a straight run (endless when
// its length is -1, wavy when it has a wave length), a gap that moves the track's end without
// building, or a function run when the builder reaches it.
#pragma once

#include "qorkit/runtime/Func.h"

#include <variant>

namespace kqcore::games::run {

struct Circle {
    double radius = 0;
};
struct Straight {
    double length = 0;  // -1: endless, until the section is ended
    double angle = 0;
    double waveLength = 0;
    double waveAmplitude = 0;
};
struct Gap {
    double dx = 0;
    double dy = 0;
};
struct Callback {
    qorkit::Func<void()> callback;
};

using Section = std::variant<Circle, Straight, Gap, Callback>;

}  // namespace kqcore::games::run
