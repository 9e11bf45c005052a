/*
 * Turns archived data into a GPC introduction's record: the base class reads its shared mission
 * fields first, then the ids are looked up in the phonics data and kept as references. An id that
 * is not found costs a warning and the load goes on, so knownGPC can be null and newGPCs empty.
 */
#include "kq3/world/missions/GPCIntroProperties.h"

#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GPCIntroProperties>(GPCIntroProperties::kClassName,
                                                                        kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

GPCIntroProperties::GPCIntroProperties() = default;
GPCIntroProperties::~GPCIntroProperties() = default;

void GPCIntroProperties::unarchive(const qorkit::Dynamic& data) {
    SimpleMissionProperties::unarchive(data);
    longIntroduction = QORParseUtils::extractBool(data, "long_introduction", false, false);
    const std::optional<std::string> known = QORParseUtils::extractString(data, "known_gpc");
    knownGPC = kqcore::Phonics::getGPC(known);
    if (!knownGPC) kqcore::Log::warn("GPC introduction: unknown known_gpc '" + known.value_or("") + "'");
    // Emptied first, so that unarchiving a second time replaces the list instead of adding to it.
    newGPCs.clear();
    const qorkit::Dynamic ids = QORParseUtils::extractArray_String(data, "new_gpcs", true);
    for (const qorkit::Dynamic& id : ids.asArray()) {
        // An entry that is not a string becomes an empty optional and takes the same path as an
        // unknown id.
        const std::optional<std::string> token = id.isString() ? std::optional<std::string>(id.asString()) : std::nullopt;
        if (auto gpc = kqcore::Phonics::getGPC(token)) newGPCs.push_back(gpc);
        else kqcore::Log::warn("GPC introduction: unknown GPC '" + token.value_or("") + "' left out");
    }
}

}  // namespace kq3::world::missions
