/*
 * Reads one scenery layer and makes a VisualInstanceData for each entry of its elements; by
 * default it scrolls at ratio 1 and is not in the foreground.
 */
#include "kqcore/world/map/SceneryLayer.h"

#include "kqcore/world/map/VisualInstanceData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::map {

using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SceneryLayer>(SceneryLayer::kClassName, data::BaseData::kClassName)
                          .factory());

SceneryLayer::SceneryLayer() = default;
SceneryLayer::~SceneryLayer() = default;

void SceneryLayer::unarchive(const qorkit::Dynamic& data) {
    BaseData::unarchive(data);
    scrollRatio = QORParseUtils::extractFloat(data, "scroll_ratio", false, 1);
    // Optional here, but MapData looks for the same field in the first raw entry to tell a layer
    // from a bare picture.
    name = QORParseUtils::extractString(data, "name", false);
    qorkit::Dynamic list = QORParseUtils::field(data, "elements");
    if (list.isArray())
        for (const qorkit::Dynamic& e : list.asArray()) elements.push_back(qorkit::make<VisualInstanceData>(e));
    foreground = QORParseUtils::extractBool(data, "foreground", false, false);
}

}  // namespace kqcore::world::map
