// One planet of the third edition, read from the "galaxy" data files: the GPC it teaches, the map
// of its planet world, its theme (which picks its graphic in space and its atlas on the ground), the
// galaxy (group) it belongs to, the text of its flag and its satellites, which the library also
// lists as planets of their own after their parent.
#pragma once

#include "kqcore/data/BaseData.h"

#include <map>

namespace kqcore::phonics {
class GPCData;
}
namespace kqcore::world::map {
class MapData;
}

namespace kq3::world::galaxy {

class PlanetData : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.PlanetData";
    static constexpr const char* DEFAULT_THEME = "octopus";

    std::optional<std::string> imageName;
    qorkit::Ref<kqcore::world::map::MapData> map;
    qorkit::Ref<kqcore::phonics::GPCData> gpc;
    std::optional<std::string> flag;
    std::optional<std::vector<qorkit::Ref<PlanetData>>> satellites;
    int group = -1;
    std::string theme = DEFAULT_THEME;
    std::optional<std::string> _mapName;

    // Theme -> the graphic id of its planet in the level atlases.
    static const std::map<std::string, std::string>& _planetImageNameByTheme();

    PlanetData();
    ~PlanetData() override;
    void unarchive(const qorkit::Dynamic& data) override;
    // Resolves the map by id; an unknown map is logged as an error and leaves the planet without one.
    void link(kqcore::data::DataLibrary& library) override;
    std::vector<qorkit::Ref<kqcore::data::BaseData>> getSubData() override;
};

}  // namespace kq3::world::galaxy
