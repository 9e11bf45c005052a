/*
 * Fills a stepping-stones record from archived data: the base class reads its share first, then
 * the meanie count, direction and mode are taken, each keeping a usable value when its entry is
 * absent.
 */
#include "kq3/world/missions/SteppingStonesProperties.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SteppingStonesProperties>(
                          SteppingStonesProperties::kClassName, kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

SteppingStonesProperties::SteppingStonesProperties() = default;
SteppingStonesProperties::~SteppingStonesProperties() = default;

void SteppingStonesProperties::unarchive(const qorkit::Dynamic& data) {
    SimpleMissionProperties::unarchive(data);
    meanieCount = QORParseUtils::extractInt(data, "meanies", false, 0);
    if (auto d = QORParseUtils::extractString(data, "direction", false)) direction = *d;
    // Only the exact text "sound" selects sound mode; a missing entry or another spelling such as
    // "Sound" gives "look".
    lookOrSound = QORParseUtils::extractString(data, "look_or_sound", false) == std::optional<std::string>("sound") ? "sound" : "look";
}

}  // namespace kq3::world::missions
