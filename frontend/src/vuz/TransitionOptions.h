// How one screen change animates: styles of the arriving and leaving screens, custom animation
// functions, and when and how the arriving screen's components come in. Every field is optional.
#pragma once

#include "vuz/VuzUtils.h"

#include <optional>

namespace vuz {

struct TransitionOptions {
    // Transition styles.
    static constexpr int TRANSITION_NONE = 0;
    static constexpr int TRANSITION_FADE = 1;
    static constexpr int TRANSITION_SLIDE = 2;
    static constexpr int TRANSITION_POP = 3;
    static constexpr int TRANSITION_GROW = 4;

    std::optional<int> styleIn;
    std::optional<int> styleOut;
    std::optional<int> styleCurOut;
    VuzUtils::TransitionFunc funcIn;
    VuzUtils::TransitionFunc funcOut;
    std::optional<double> componentDelay;
    std::optional<int> componentStyleIn;
};

}  // namespace vuz
