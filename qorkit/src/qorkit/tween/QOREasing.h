// The easing curves: each maps a linear progress (normally 0..1) to an eased progress.
// Pure functions, no clamping of input or output; passed around as `Easing` values.
#pragma once

#include "qorkit/runtime/Func.h"

#include <string_view>

namespace qorkit::tween {

// An empty easing throws "Null Function Pointer" when called.
using Easing = Func<double(double)>;

class QOREasing {
public:
    static double linearEaseNone(double t);
    static double quadraticEaseIn(double t);
    static double quadraticEaseOut(double t);
    static double quadraticEaseInOut(double t);
    static double bounceEaseOut(double t);
    static double bounceEaseIn(double t);
    static double bounceEaseInOut(double t);
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);

    // The curve of that name as a function value, or an empty one for an unknown name.
    static Easing byName(std::string_view name);
};

}  // namespace qorkit::tween
