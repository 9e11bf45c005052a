// Gameplay factors tuned per update at 60 updates a second, turned into their effect over a step of
// dt seconds, so a game plays alike whatever step the loop runs at.
#pragma once

#include <cmath>

namespace kqcore::games::utils {

class StepScale {
public:
    static constexpr double TUNED_RATE = 60;

    // A share of the remaining distance taken every update (steering: y += (goal - y) * share).
    static double fraction(double perUpdate, double dt) { return 1 - std::pow(1 - perUpdate, dt * TUNED_RATE); }
    // A factor applied every update (damping: v *= factor).
    static double factor(double perUpdate, double dt) { return std::pow(perUpdate, dt * TUNED_RATE); }
    // An amount added every update (a spin, a decay by a fixed step).
    static double amount(double perUpdate, double dt) { return perUpdate * dt * TUNED_RATE; }
};

}  // namespace kqcore::games::utils
