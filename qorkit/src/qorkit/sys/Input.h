// What the input classes need of a platform beyond its signals: cursor, soft keyboard, mouse position.
#pragma once

#include "qorkit/geom/QORVector2D.h"

namespace qorkit::sys {

class Input {
public:
    virtual ~Input() = default;
    virtual bool set_cursorHidden(bool value) = 0;
    virtual void requestSoftKeyboard() = 0;
    virtual void dismissSoftKeyboard() = 0;
    // Writes the stage mouse position into `out` (a new vector when null) and returns it.
    virtual Ref<geom::QORVector2D> getMousePos(Ref<geom::QORVector2D> out) = 0;
};

}  // namespace qorkit::sys
