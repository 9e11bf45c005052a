/*
 * Reads the mission's own fields from its record, after the base class has read the shared ones.
 */
#include "kq3/world/missions/SpellbookEndProperties.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SpellbookEndProperties>(
                          SpellbookEndProperties::kClassName, kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

SpellbookEndProperties::SpellbookEndProperties() = default;
SpellbookEndProperties::~SpellbookEndProperties() = default;

void SpellbookEndProperties::unarchive(const qorkit::Dynamic& data) {
    SimpleMissionProperties::unarchive(data);
    // Each of these texts may stay empty; SpellbookEnd shows the ordinary sentence where a
    // princess version is absent.
    text2 = QORParseUtils::extractString(data, "text2", false);
    textPrincess = QORParseUtils::extractString(data, "text_princess", false);
    text2Princess = QORParseUtils::extractString(data, "text2_princess", false);
    // Without this entry the prince keeps the default offset (200, 50) from the mission's
    // position.
    if (auto at = QORParseUtils::extractVector2D(data, "prince_position", false)) princePosition.set(at->x, at->y);
}

}  // namespace kq3::world::missions
