/*
 * Loads a world record in two steps: unarchive reads the plain fields and builds the goals, then
 * link exchanges the stored map id for the map record, so map is not ready before link has run.
 */
#include "kq2/world/WorldData.h"

#include "kq2/world/Goal.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/world/map/MapData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WorldData>(WorldData::kClassName, kqcore::data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

WorldData::WorldData() = default;
WorldData::~WorldData() = default;

void WorldData::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    id = QORParseUtils::extractString(data, "id", false);
    _mapId = *QORParseUtils::extractString(data, "map");
    theme = *QORParseUtils::extractString(data, "theme");
    // Any value other than "village", a misspelt one included, makes the world a journey.
    type = *QORParseUtils::extractString(data, "type") == "village" ? TYPE_VILLAGE : TYPE_JOURNEY;
    Dynamic list = QORParseUtils::extractDynamicArray(data, "goals", false);
    // A missing or empty list leaves goals unset rather than empty, so readers must test the
    // optional first.
    if (!list.isArray() || list.asArray().empty()) return;
    goals.emplace();
    for (const Dynamic& element : list.asArray()) goals->push_back(qorkit::make<Goal>(element, this));
}

void WorldData::link(kqcore::data::DataLibrary& library) {
    BaseData::link(library);
    map = library.get<kqcore::world::map::MapData>(_mapId, true);
}

}  // namespace kq2::world
