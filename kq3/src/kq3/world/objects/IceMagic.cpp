/*
 * Shows one fixed clip at eight times its size, whatever graphic init is handed.
 */
#include "kq3/world/objects/IceMagic.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::objects {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<IceMagic>(IceMagic::kClassName, kqcore::world::WorldObject::kClassName)
                          .factory());

IceMagic::IceMagic() = default;
IceMagic::~IceMagic() = default;

void IceMagic::init(const qorkit::Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"));
    visual->set_anchor(9);
    setScale(8, 8);
}

}  // namespace kq3::world::objects
