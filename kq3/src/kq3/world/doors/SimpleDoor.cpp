/*
 * Builds a gate from its WorldObjectData, either directly through init or by class name through
 * the registry.
 */
#include "kq3/world/doors/SimpleDoor.h"

#include "kqcore/world/WorldObjectData.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::doors {

using kqcore::world::WorldObjectData;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SimpleDoor>(SimpleDoor::kClassName, Door::kClassName)
                          .factory()
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              // An empty list or a first argument that is not a reference gives
                              // null data, and the door is still made with it.
                              qorkit::Ref<WorldObjectData> data =
                                  !a.empty() && a[0].isRef() ? a[0].asRef<WorldObjectData>() : nullptr;
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<SimpleDoor>(data));
                          }));

SimpleDoor::SimpleDoor() = default;
SimpleDoor::~SimpleDoor() = default;

void SimpleDoor::init(const qorkit::Ref<WorldObjectData>& data) {
    // The base is set up first with an empty reference; the data follows through setData.
    Door::init(qorkit::Ref<qorkit::RefCounted>());
    setData(data);
}

}  // namespace kq3::world::doors
