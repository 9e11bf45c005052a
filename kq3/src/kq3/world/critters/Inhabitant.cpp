/*
 * Shows one fixed clip from the level cache, whatever graphic a caller passes: init leaves its
 * parameter unnamed and gives WorldObject the clip instead. The class is registered with a plain
 * factory, so it is made without arguments.
 */
#include "kq3/world/critters/Inhabitant.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::critters {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Inhabitant>("kq3.world.critters.Inhabitant",
                                                                kqcore::world::WorldObject::kClassName)
                          .factory());

Inhabitant::Inhabitant() = default;
Inhabitant::~Inhabitant() = default;

// The graphic is always the pook's, however the inhabitant is made.
void Inhabitant::init(const qorkit::Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"));
}

}  // namespace kq3::world::critters
