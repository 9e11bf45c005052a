/*
 * Reads a placement from its JSON record, using a scale of 1 by 1 and a rotation of 0 where the
 * record gives none.
 */
#include "kqcore/world/map/InstanceData.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::map {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<InstanceData>(InstanceData::kClassName, data::BaseData::kClassName)
                          .factory());

void InstanceData::unarchive(const qorkit::Dynamic& data) {
    BaseData::unarchive(data);
    position = QORParseUtils::extractVector2D(data, "position");
    // The default vector is made anew on each call, so no two placements share one.
    scale = QORParseUtils::extractVector2D(data, "scale", false, qorkit::Ref<qorkit::geom::QORVector2D>(new qorkit::geom::QORVector2D(1, 1)));
    rotation = QORParseUtils::extractFloat(data, "rotation", false, 0);
}

}  // namespace kqcore::world::map
