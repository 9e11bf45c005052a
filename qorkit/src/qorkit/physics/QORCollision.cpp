// Text form of a collision, naming its objects.
#include "qorkit/physics/QORCollision.h"

#include "qorkit/QORObject.h"
#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::physics {

std::string QORCollision::toString() const {
    std::string head = object2 ? "Dynamic (" + object1->name + "-" + object2->name + ")"
                               : "Static (" + (object1 ? object1->name : std::string()) + ")";
    return "{ " + head + ", " + formatInt(index) + ", " + info.toString() + " }";
}

}  // namespace qorkit::physics
