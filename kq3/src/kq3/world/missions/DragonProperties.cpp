/*
 * Reads the dragon mission's own settings on top of those the base record reads.
 */
#include "kq3/world/missions/DragonProperties.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<DragonProperties>(
                          DragonProperties::kClassName, kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

DragonProperties::DragonProperties() = default;
DragonProperties::~DragonProperties() = default;

// The base reads its share first. Both keys here are optional: if monster_position or dragon_type
// yields nothing, that field keeps the value it had, so a record may give either one alone.
void DragonProperties::unarchive(const qorkit::Dynamic& data) {
    SimpleMissionProperties::unarchive(data);
    if (auto at = QORParseUtils::extractVector2D(data, "monster_position", false)) monsterStartPosition.set(at->x, at->y);
    if (auto type = QORParseUtils::extractString(data, "dragon_type", false)) dragonType = *type;
}

}  // namespace kq3::world::missions
