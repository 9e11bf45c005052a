#include "kq3/world/critters/Sage.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::critters {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Sage>("kq3.world.critters.Sage", kqcore::world::WorldObject::kClassName)
                          .factory());

Sage::Sage() = default;
Sage::~Sage() = default;

// Named before its picture is made, so the picture carries the name (a window test finds it by it).
void Sage::init() {
    name = "sage";
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(IMAGE), "level_cache"));
}

}  // namespace kq3::world::critters
