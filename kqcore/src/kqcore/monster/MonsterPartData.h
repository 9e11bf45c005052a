// One monster part a child can wear: its slot ("arm", "face", "top of head" ...), its price in
// stars and the clip-library symbol that draws it for each of the eight directions. Records come
// from the "monster_parts" entries of the content files; every record unarchived joins the pool
// by slot from which new monsters draw their random parts.
#pragma once

#include "kqcore/data/BaseData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::monster {

class MonsterPartData : public data::BaseData {
public:
    using Assets = std::map<std::string, std::string>;
    using PartsBySlot = std::map<std::string, std::vector<qorkit::Ref<MonsterPartData>>>;

    int cost = 0;
    // Direction name -> asset path; null when the record's "assets" is null.
    std::optional<Assets> assets;
    std::optional<std::string> part;
    bool directionsAreFrames = false;

    // The directions with artwork of their own, and the directions tried for one that is missing.
    static const std::vector<std::string>& ALL_ASSET_DIRECTIONS();
    static const std::map<std::string, std::vector<std::string>>& FALLBACK_LOOKUP();
    // Every loaded part record by slot, in load order. A record unarchived again (content reloaded)
    // takes the place of the earlier record with its id instead of being listed twice.
    static PartsBySlot& MONSTER_PARTS_BY_PART();

    void unarchive(const qorkit::Dynamic& data) override;
    void fillInMissingDirections();
    std::optional<std::string> getFallbackForDirection(const std::string& direction) const;
    qorkit::Ref<qorkit::RefCounted> getClipForDirection(const std::string& direction) const;
    // The "south" picture, shown on part buttons and in the shop.
    qorkit::Ref<qorkit::RefCounted> getRepresentativeAsset() override;

private:
    void _register();
};

}  // namespace kqcore::monster
