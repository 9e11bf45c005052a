// Constants shared by the whole game core: the asset cache tags and the eight compass facings
// (indices counter-clockwise from north, as the monster's artwork and the world objects use them).
#pragma once

#include <map>
#include <string>

namespace kqcore {

class CoreConsts {
public:
    static constexpr const char* CORE_CACHE = "core_cache";
    static constexpr const char* LEVEL_CACHE = "level_cache";

    static const std::map<std::string, int>& DIRECTION_TO_FACING();
    static const std::map<int, std::string>& FACING_TO_DIRECTION();
    // Facings 5 to 7 reuse the artwork of 3 to 1, drawn mirrored.
    static const std::map<int, int>& FULL_FACING_TO_ASSET_FACING();
};

}  // namespace kqcore
