// Text form of the repeat modes.
#include "qorkit/tween/TweenRepeat.h"

namespace qorkit::tween {

std::string toString(TweenRepeat r) {
    switch (r) {
    case TweenRepeat::Loop: return "TweenRepeat.Loop";
    case TweenRepeat::YoYo: return "TweenRepeat.YoYo";
    case TweenRepeat::None: break;
    }
    return "TweenRepeat.None";
}

}  // namespace qorkit::tween
