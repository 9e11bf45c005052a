#include "kqcore/world/map/MapData.h"

#include "kqcore/world/map/SceneryLayer.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "qorkit/core/QORColor.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::world::map {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<MapData>(MapData::kClassName, data::BaseData::kClassName).factory());

namespace {

std::vector<double> numbersOf(const Dynamic& array) {
    std::vector<double> out;
    if (!array.isArray()) return out;
    for (const Dynamic& e : array.asArray()) out.push_back(e.isNumber() ? e.asFloat() : 0.0);
    return out;
}

}  // namespace

MapData::MapData() = default;
MapData::~MapData() = default;

void MapData::unarchive(const Dynamic& data) {
    id = QORParseUtils::extractString(data, "id");
    backgroundColor = static_cast<int>(
        qorkit::core::QORColor::fromHex(*QORParseUtils::extractString(data, "background_color", false, "0xFFFFFF")));

    Dynamic wallList = QORParseUtils::field(data, "walls");
    if (wallList.isArray() && !wallList.asArray().empty()) {
        walls.emplace();
        if (wallList.asArray().front().isArray())
            for (const Dynamic& line : wallList.asArray()) walls->push_back(numbersOf(line));
        else
            walls->push_back(numbersOf(wallList));
    }
    version = QORParseUtils::extractInt(data, "version", false, 1);

    Dynamic zoneList = QORParseUtils::field(data, "zones");
    if (zoneList.isArray())
        for (const Dynamic& z : zoneList.asArray()) zones.push_back(qorkit::make<qorkit::geom::QORPolygon>(numbersOf(z)));

    Dynamic layers = QORParseUtils::field(data, "scenery");
    if (layers.isArray() && !layers.asArray().empty()) {
        if (!QORParseUtils::extractString(layers.asArray().front(), "name", false))
            scenery.push_back(qorkit::make<SceneryLayer>(Dynamic::object({{"elements", layers}})));
        else
            for (const Dynamic& l : layers.asArray()) scenery.push_back(qorkit::make<SceneryLayer>(l));
    }

    Dynamic placed = QORParseUtils::field(data, "objects");
    if (placed.isArray())
        for (const Dynamic& o : placed.asArray()) objects.push_back(qorkit::make<WorldObjectInstanceData>(o));

    std::vector<double> rect = numbersOf(QORParseUtils::field(data, "bounds"));
    Dynamic rawBounds = QORParseUtils::field(data, "bounds");
    if (rawBounds.isArray() && rawBounds.asArray().size() == 4) {
        bool allNumbers = true;
        for (const Dynamic& e : rawBounds.asArray()) allNumbers = allNumbers && e.isNumber();
        if (allNumbers) bounds = qorkit::Ref<qorkit::geom::QORRect>(new qorkit::geom::QORRect(rect[0], rect[1], rect[2], rect[3]));
    }
}

void MapData::link(data::DataLibrary& library) {
    for (const qorkit::Ref<WorldObjectInstanceData>& o : objects) o->link(library);
}

}  // namespace kqcore::world::map
