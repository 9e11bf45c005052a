// The overlay that covers or reveals the screen around a world change: an iris (a black screen with
// a round hole that grows or shrinks about a point) or a fade of a black screen. The overlay is an
// object named "__TRANSITION__" at the very top of its world, with a UI listener that takes the
// input meant for what lies below; its state is 1 while it animates and 2 once it has finished.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <functional>

namespace qorkit {
class QORObject;
class QORWorld;
}  // namespace qorkit
namespace qorkit::sys::flash {
class Draw;
}

namespace kqcore {

class TransitionUtils {
public:
    using OnComplete = std::function<void(qorkit::QORObject* overlay)>;
    static constexpr int IRIS = 1;
    static constexpr int FADE = 2;
    static constexpr const char* OVERLAY_NAME = "__TRANSITION__";

    // Direction 0 reveals the world, anything else covers it; (x, y) is the iris centre in world
    // coordinates. For a type other than iris and fade no drawing is set and nothing animates: the
    // completion is handed back, uncalled.
    static std::function<void()> transition(int type, int direction, qorkit::QORWorld& world, double x, double y,
                                            OnComplete onComplete = nullptr,
                                            qorkit::Ref<qorkit::QORObject> overlay = nullptr);
    // A black rectangle with a round hole of the radius centred on (x, y).
    static qorkit::Ref<qorkit::sys::flash::Draw> createIris(double width, double height, double x, double y,
                                                             double radius);
    static void animateIris(qorkit::QORObject& overlay, bool reveal, std::function<void()> onComplete, double x,
                            double y, double radius, double duration);
    static void animateFade(qorkit::QORObject& overlay, bool reveal, std::function<void()> onComplete,
                            double duration);

    static bool isTransitioning(const qorkit::QORWorld* world);
    static qorkit::QORObject* getTransitionObj(const qorkit::QORWorld* world);
    static bool getTransitionIsComplete(const qorkit::QORWorld* world);
};

}  // namespace kqcore
