/*
 * Sets up an animated character from a level-cache clip and plays its laugh. The laugh is static,
 * so it can be heard without an instance in the world.
 */
#include "kq3/world/critters/Prince.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "nme/media/Sound.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::critters {

using qorkit::assets::QORAssets;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Prince>("kq3.world.critters.Prince", kqcore::world::WorldObject::kClassName)
                          .factory());

Prince::Prince() = default;
Prince::~Prince() = default;

void Prince::init() {
    // The base init runs first with no graphic, since the next line needs a visual to put the clip
    // on.
    WorldObject::init(nullptr);
    visual->setAsset(QORAssets::getGraphic(std::string(CLIP), "level_cache"));
}

void Prince::laugh() { qorkit::audio::QORAudio::play(QORAssets::getSound(std::string(LAUGH), "level_cache")); }

}  // namespace kq3::world::critters
