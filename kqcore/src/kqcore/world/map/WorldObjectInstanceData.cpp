/*
 * Reads a placed world object as a placement, an optional name and a type record of its own, and
 * passes linking on to that record.
 */
#include "kqcore/world/map/WorldObjectInstanceData.h"

#include "kqcore/world/WorldObjectData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::map {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WorldObjectInstanceData>(WorldObjectInstanceData::kClassName,
                                                                             InstanceData::kClassName)
                          .factory());

WorldObjectInstanceData::WorldObjectInstanceData() = default;
WorldObjectInstanceData::~WorldObjectInstanceData() = default;

void WorldObjectInstanceData::unarchive(const qorkit::Dynamic& data) {
    InstanceData::unarchive(data);
    name = qorkit::helpers::QORParseUtils::extractString(data, "name", false);
    // Gets the whole JSON object, since type fields and placement fields lie side by side in it.
    objectData = qorkit::make<WorldObjectData>(data);
}

// Needs the record made by unarchive, so linking must come after reading.
void WorldObjectInstanceData::link(data::DataLibrary& library) { objectData->link(library); }

}  // namespace kqcore::world::map
