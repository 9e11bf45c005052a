/*
 * Switches a gate between blocking and passable, from C++ or by method name through the registry.
 */
#include "kq3/world/doors/Door.h"

#include "kqcore/world/WorldObjectData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::doors {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Door>(Door::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory()
                          .method("set_open", [](Door& d, const std::vector<qorkit::Dynamic>& a) {
                              return d.set_open(!a.empty() && a[0].isBool() && a[0].asBool());
                          }));

Door::Door() = default;
Door::~Door() = default;

bool Door::set_open(bool value) {
    // The outline returns only when the gate closes and has data; the condition groups as (value
    // || !_data), so _data is not read when null.
    collisionShape = value || !_data ? nullptr : _data->shape;
    if (visual) visual->play();
    open = value;
    return value;
}

}  // namespace kq3::world::doors
