// One recorded contact between two objects, or between an object and a fixed shape (no object2).
// Collisions live in a QORCollisionList, which recycles them.
#pragma once

#include "qorkit/geom/QORIntersectionInfo.h"
#include "qorkit/runtime/Func.h"

#include <string>

namespace qorkit {
class QORObject;
}

namespace qorkit::physics {

class QORCollision {
public:
    using Callback = Func<void(QORCollision&)>;

    // The object the normal pushes; never null in a recorded collision.
    QORObject* object1 = nullptr;
    // Null for a collision with a fixed shape.
    QORObject* object2 = nullptr;
    // Mass shares: m1 / (m1 + m2) and m2 / (m1 + m2).
    double mass1 = 1;
    double mass2 = 1;
    // Where object1 must move to get out, and how far (negative for a near contact).
    geom::QORIntersectionInfo info;
    QORCollision* next = nullptr;
    // The list's length right after this collision was added.
    int index = 0;
    Callback onCollide;

    // "{ Dynamic (a-b), index, info }" or "{ Static (a), index, info }".
    std::string toString() const;
};

}  // namespace qorkit::physics
