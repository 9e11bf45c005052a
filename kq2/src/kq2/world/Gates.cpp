/*
 * Registers the gates for creation by class name and gives each instance its blocking shape.
 */
#include "kq2/world/Gates.h"

#include "qorkit/geom/QORPolygon.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Gates>(Gates::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory());

Gates::Gates() = default;
Gates::~Gates() = default;

void Gates::init(const qorkit::Ref<qorkit::RefCounted>& graphic) {
    WorldObject::init(graphic);
    // Corners are x, y pairs running round a 450 by 20 rectangle centred on the object's own
    // origin.
    collisionShape = qorkit::make<qorkit::geom::QORPolygon>(std::vector<double>{
        -HALF_WIDTH, -HALF_DEPTH, HALF_WIDTH, -HALF_DEPTH, HALF_WIDTH, HALF_DEPTH, -HALF_WIDTH, HALF_DEPTH});
}

}  // namespace kq2::world
