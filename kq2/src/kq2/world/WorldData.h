// One world of the second edition, read from the "kq2_worlds" data files: the map it is built
// from, its visual theme, whether it is a village or a journey, and its goals in order of play.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::world::map {
class MapData;
}

namespace kq2::world {

class Goal;

class WorldData : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq2.world.WorldData";
    static constexpr int TYPE_VILLAGE = 0;
    static constexpr int TYPE_JOURNEY = 1;

    std::string _mapId;
    qorkit::Ref<kqcore::world::map::MapData> map;
    std::string theme;
    std::optional<std::vector<qorkit::Ref<Goal>>> goals;
    int type = TYPE_JOURNEY;

    WorldData();
    ~WorldData() override;
    void unarchive(const qorkit::Dynamic& data) override;
    // Resolves the map; an unknown map id fails the load.
    void link(kqcore::data::DataLibrary& library) override;

    bool get_isVillage() const { return type == TYPE_VILLAGE; }
};

}  // namespace kq2::world
