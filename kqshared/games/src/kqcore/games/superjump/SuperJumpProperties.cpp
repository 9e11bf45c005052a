/*
 * Lays the level data's own settings over the field defaults after the base class has read its
 * part, and registers the class by name for creation from data.
 */
#include "kqcore/games/superjump/SuperJumpProperties.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::superjump {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SuperJumpProperties>(SuperJumpProperties::kClassName,
                                                                         minigame::AdventureProperties::kClassName)
                          .dynamicFactory());

void SuperJumpProperties::unarchive(const qorkit::Dynamic& data) {
    minigame::AdventureProperties::unarchive(data);
    backgroundColor = QORParseUtils::extractInt(data, "background_color", false, backgroundColor);
    objectCount = QORParseUtils::extractInt(data, "object_count", false, objectCount);
    // The two numbers hand in their current values as the fallback; this one hands in a plain
    // false.
    longIntro = QORParseUtils::extractBool(data, "long_intro", false, false);
}

}  // namespace kqcore::games::superjump
