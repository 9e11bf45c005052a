/*
 * Turns the JSON record of a map into walls, zones, scenery, objects and bounds, accepting a
 * shorter form for walls and for scenery. unarchive reads all fields first and lets _requireUsable
 * judge the result last, so a bad map throws out of unarchive. link comes after that and works on
 * the objects already read.
 */
#include "kqcore/world/map/MapData.h"

#include "kqcore/world/map/SceneryLayer.h"
#include "kqcore/world/map/VisualInstanceData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "qorkit/core/QORColor.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"

#include <cmath>

namespace kqcore::world::map {

using qorkit::Dynamic;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<MapData>(MapData::kClassName, data::BaseData::kClassName).factory());

namespace {

// An entry that is not a number becomes 0 instead of being dropped, so the x and y values after it
// stay paired: [10, "a", 30] gives 10, 0, 30. Anything but an array gives an empty list.
std::vector<double> numbersOf(const Dynamic& array) {
    std::vector<double> out;
    if (!array.isArray()) return out;
    for (const Dynamic& e : array.asArray()) out.push_back(e.isNumber() ? e.asFloat() : 0.0);
    return out;
}

// In world points: the bundle's maps span a few thousand. A coordinate past this is a garbled or
// overflowed number, and the camera, the walls and the monster would be lost at it.
constexpr double kFarthestCoordinate = 1e6;
// The camera stays inside the bounds: a monster starting farther out than its own size is never seen.
constexpr double kSpawnReach = 200;

// The limit itself still passes; NaN and the infinities do not.
bool isWorldCoordinate(double value) { return std::isfinite(value) && std::fabs(value) <= kFarthestCoordinate; }

std::string listed(const std::vector<double>& numbers) {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? ", " : "") + qorkit::formatNumber(numbers[i]);
    return text + "]";
}

}  // namespace

// Defined here, where the classes the header only declares are complete, because destroying the
// reference lists needs them.
MapData::MapData() = default;
MapData::~MapData() = default;

void MapData::unarchive(const Dynamic& data) {
    id = QORParseUtils::extractString(data, "id");
    backgroundColor = static_cast<int>(
        qorkit::core::QORColor::fromHex(*QORParseUtils::extractString(data, "background_color", false, "0xFFFFFF")));

    Dynamic wallList = QORParseUtils::field(data, "walls");
    // A missing or empty list leaves walls unset, which MapWorld reads as a world without walls.
    if (wallList.isArray() && !wallList.asArray().empty()) {
        walls.emplace();
        // The first entry decides the form: [[0,0,100,0],[0,50,100,50]] is two walls, while the
        // flat [0,0,100,0] is a single one.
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
        // If the first entry has no name, the list is taken as bare pictures and wrapped whole as
        // the elements of one layer. Otherwise each entry is a layer. Later entries are not
        // tested.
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
    // The raw array is checked because numbersOf would have turned a bad entry into 0. Bounds that
    // are not exactly four numbers, such as [0, 0, "x", 600], are left null and the map counts as
    // having none.
    if (rawBounds.isArray() && rawBounds.asArray().size() == 4) {
        bool allNumbers = true;
        for (const Dynamic& e : rawBounds.asArray()) allNumbers = allNumbers && e.isNumber();
        if (allNumbers) bounds = qorkit::Ref<qorkit::geom::QORRect>(new qorkit::geom::QORRect(rect[0], rect[1], rect[2], rect[3]));
    }
    _requireUsable();
}

// Throws at the first fault found, naming the map and the offending part. Absent bounds or walls
// are no fault.
void MapData::_requireUsable() const {
    const std::string map = "Unusable map " + id.value_or("") + ": ";
    auto requireCoordinates = [&](const std::vector<double>& numbers, const std::string& what) {
        for (double n : numbers)
            if (!isWorldCoordinate(n))
                throw qorkit::Error(map + "a coordinate of " + what + " is " + qorkit::formatNumber(n) + ", past any world");
    };
    if (bounds) {
        const std::vector<double> rect{bounds->x, bounds->y, bounds->width, bounds->height};
        requireCoordinates(rect, "the bounds");
        // A zero or negative side is refused, as in [0, 0, 800, 0].
        if (!(bounds->width > 0 && bounds->height > 0))
            throw qorkit::Error(map + "the bounds " + listed(rect) + " hold no area");
    }
    if (walls)
        for (const std::vector<double>& wall : *walls) requireCoordinates(wall, "a wall");
    for (const qorkit::Ref<qorkit::geom::QORPolygon>& zone : zones) requireCoordinates(zone->points, "a zone");
    for (const qorkit::Ref<SceneryLayer>& layer : scenery)
        for (const qorkit::Ref<VisualInstanceData>& e : layer->elements)
            requireCoordinates({e->position->x, e->position->y}, "a scenery picture");
    for (const qorkit::Ref<WorldObjectInstanceData>& o : objects) {
        const qorkit::geom::QORVector2D& p = *o->position;
        requireCoordinates({p.x, p.y}, o->name ? "the object " + *o->name : std::string("an object"));
        const qorkit::geom::QORRect* b = bounds.get();
        // With bounds [0, 0, 800, 600] a spawn may have x from -200 to 1000 and y from -200 to
        // 800. Other objects may stand farther out, and without bounds the spawn is held only to
        // the coordinate limit.
        if (b && o->name == "spawn" &&
            (p.x < b->x - kSpawnReach || p.x > b->x + b->width + kSpawnReach || p.y < b->y - kSpawnReach ||
             p.y > b->y + b->height + kSpawnReach))
            throw qorkit::Error(map + "the spawn " + listed({p.x, p.y}) + " lies outside the bounds " +
                                listed({b->x, b->y, b->width, b->height}));
    }
}

// Only the placed objects are linked; the scenery layers are not.
void MapData::link(data::DataLibrary& library) {
    for (const qorkit::Ref<WorldObjectInstanceData>& o : objects) o->link(library);
}

}  // namespace kqcore::world::map
