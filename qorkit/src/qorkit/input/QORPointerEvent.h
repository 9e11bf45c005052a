// The record passed with every pointer signal; reused, so listeners copy what they keep.
#pragma once

#include "qorkit/geom/QORVector2D.h"

namespace qorkit::input {

class QORPointerEvent : public RefCounted {
public:
    QORPointerEvent() : position(make<geom::QORVector2D>()) {}

    Ref<geom::QORVector2D> position;
};

}  // namespace qorkit::input
