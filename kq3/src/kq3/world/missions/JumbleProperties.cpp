/*
 * Loads the base record, takes the wanted GPCs as the first item list and mixes them with the
 * others.
 */
#include "kq3/world/missions/JumbleProperties.h"

#include "kqcore/Log.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<JumbleProperties>(JumbleProperties::kClassName,
                                                                      BaseMatchGameProperties::kClassName)
                          .factory());

JumbleProperties::JumbleProperties() = default;
JumbleProperties::~JumbleProperties() = default;

void JumbleProperties::unarchive(const qorkit::Dynamic& data) {
    BaseMatchGameProperties::unarchive(data);
    if (correctGPCs) dataForA = Items(correctGPCs->begin(), correctGPCs->end());
    else kqcore::Log::warn("[KQ3] Jumble: no \"correctgpcs\", so Ms Jumble wants nothing");
    // gpcs go only into the mix, not into dataForB. Two wanted sounds and three others make five
    // marbles; a missing list counts as empty.
    makeAndMixUpArray(dataForA.value_or(Items{}), gpcs ? Items(gpcs->begin(), gpcs->end()) : Items{});
}

}  // namespace kq3::world::missions
