// The two label options of a monster player button.
#pragma once

#include <cstdint>

namespace kqapp {

struct PlayerButtonProperties {
    // 24-bit RGB in a 32-bit value; -1 is white.
    int32_t labelTextColor = -1;
    // Draws the green label pill and its shadow.
    bool labelHasBackground = true;
};

}  // namespace kqapp
