// One object being pulled by an ObjectMagnet: where it started, its progress and its callback.
// Records live in the magnet's fixed pool and move between its free and active lists.
#pragma once

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit {
class QORObject;
}

namespace kqcore::objects {

class Magnetised {
public:
    qorkit::Ref<qorkit::QORObject> object;
    qorkit::geom::QORVector2D initialPos;
    qorkit::geom::QORVector2D initialScale;
    double progress = 0;
    qorkit::Func<void(qorkit::QORObject*)> onComplete;
    Magnetised* next = nullptr;
};

}  // namespace kqcore::objects
