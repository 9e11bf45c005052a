// The record a listener's pointer signals carry; the notifier reuses one, so receivers copy what
// they keep.
#pragma once

#include "qorkit/geom/QORVector2D.h"

namespace qorkit {
class QORObject;
}

namespace qorkit::ui {

class QORUIEvent : public RefCounted {
public:
    QORUIEvent() : position(make<geom::QORVector2D>()) {}

    QORObject* target = nullptr;
    // The pointer's game-space position; (0, delta) for the wheel.
    Ref<geom::QORVector2D> position;
    int index = 0;
    bool isTouch = false;
};

}  // namespace qorkit::ui
