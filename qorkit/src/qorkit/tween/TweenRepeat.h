// Repeat modes of a property tween; only YoYo changes how a tween runs.
#pragma once

#include <string>

namespace qorkit::tween {

enum class TweenRepeat { Loop = 0, YoYo = 1, None = 2 };

// "TweenRepeat.Loop", "TweenRepeat.YoYo" or "TweenRepeat.None".
std::string toString(TweenRepeat r);

}  // namespace qorkit::tween
