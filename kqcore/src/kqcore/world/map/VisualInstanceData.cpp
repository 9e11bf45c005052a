/*
 * Reads a scenery picture as a placement plus the name of what to draw.
 */
#include "kqcore/world/map/VisualInstanceData.h"

#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::map {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VisualInstanceData>(VisualInstanceData::kClassName,
                                                                        InstanceData::kClassName)
                          .factory());

void VisualInstanceData::unarchive(const qorkit::Dynamic& data) {
    InstanceData::unarchive(data);
    // Without this field the name stays unset, and MapWorld then draws nothing for the picture.
    visualName = qorkit::helpers::QORParseUtils::extractString(data, "visual", false);
}

}  // namespace kqcore::world::map
