/*
 * Turns one planet's data into a record in two phases. unarchive reads the plain values, builds
 * nested records for the satellites and keeps the map just as a name; link, which needs the
 * library, later turns that name into the map itself.
 */
#include "kq3/world/galaxy/PlanetData.h"

#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/data/DataLibrary.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/map/MapData.h"
#include "qorkit/helpers/QORParseUtils.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::Ref;
using qorkit::helpers::QORParseUtils;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PlanetData>(PlanetData::kClassName, kqcore::data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

const std::map<std::string, std::string>& PlanetData::_planetImageNameByTheme() {
    static const std::map<std::string, std::string> table{
        {"underwater", "kq3.objects.planetunderwater"}, {"duck", "kq3.objects.planetduck"},
        {"octopus", "kq3.objects.planetoctopus"},       {"plant", "kq3.objects.planetplant"},
        {"dragon", "kq3.objects.planetdragon"},         {"dungeon", "kq3.objects.planetdungeon"},
        {"space", "kq3.objects.planetspace"},           {"robot", "kq3.objects.planetrobot"},
        {"mystery", "kq3.objects.planet_mystery"},      {"clouds", "kq3.objects.planetcloud"},
        {"lava", "kq3.objects.planetlava"},             {"hills", "kq3.objects.planethills"},
        {"snowy", "kq3.objects.planetsnowy"},           {"creepy", "kq3.objects.planetspooky"},
        {"mushroom", "kq3.objects.planetmushroom"},     {"crystal", "kq3.objects.planetcrystal"},
    };
    return table;
}

PlanetData::PlanetData() = default;
PlanetData::~PlanetData() = default;

void PlanetData::unarchive(const Dynamic& data) {
    BaseData::unarchive(data);
    theme = QORParseUtils::extractString(data, "theme", false, std::string(DEFAULT_THEME)).value_or(DEFAULT_THEME);
    const auto& table = _planetImageNameByTheme();
    auto image = table.find(theme);
    // A theme without a table entry leaves imageName empty, and Planet::set_data then has no image
    // to show.
    imageName = image == table.end() ? std::nullopt : std::optional<std::string>(image->second);
    group = QORParseUtils::extractInt(data, "group", false, -1);
    Dynamic list = QORParseUtils::extractDynamicArray(data, "satellites", false);
    // An absent or empty list leaves satellites unset, so getSubData returns nothing. Otherwise
    // each element becomes a full record, which may carry satellites of its own.
    if (list.isArray() && !list.asArray().empty()) {
        satellites.emplace();
        for (const Dynamic& element : list.asArray()) satellites->push_back(qorkit::make<PlanetData>(element));
    }
    gpc = kqcore::Phonics::getGPC(QORParseUtils::extractString(data, "gpc", false));
    flag = QORParseUtils::extractString(data, "flag", false);
    // Needs gpc from the line above: the planet's own flag text wins, then the text of its GPC,
    // and with neither the flag stays empty.
    if (!flag && gpc) flag = gpc->get_text();
    _mapName = QORParseUtils::extractString(data, "map", false);
}

void PlanetData::link(kqcore::data::DataLibrary& library) {
    BaseData::link(library);
    // A planet naming a map that no data file holds is reported here, at load, and stays without a
    // map (the content check keeps such data from shipping); the other planets still load.
    if (_mapName) {
        map = library.get<kqcore::world::map::MapData>(*_mapName);
        if (!map)
            kqcore::Log::error("Planet " + (gpc ? gpc->token : std::string("without a GPC")) + " names the map \"" +
                               *_mapName + "\", which no data file holds");
    }
    // Cleared whether or not the map was found, so a second link neither looks it up nor reports
    // it again.
    _mapName.reset();
}

// Lists the direct satellites; deeper ones come from calling this on each of those in turn.
std::vector<Ref<kqcore::data::BaseData>> PlanetData::getSubData() {
    std::vector<Ref<kqcore::data::BaseData>> out;
    if (satellites)
        for (const Ref<PlanetData>& s : *satellites) out.push_back(s);
    return out;
}

}  // namespace kq3::world::galaxy
