/*
 * Turns one island's string ids into content objects, taking the first entry of a group as its GPC
 * and the rest as its words.
 */
#include "kq1/world/IslandData.h"

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/map/MapData.h"

namespace kq1::world {

IslandData::IslandData(std::string islandId, const std::string& mapId, const std::vector<GPCGroup>& groups,
                       const std::optional<std::string>& tricky)
    : id(std::move(islandId)) {
    map = kqcore::Content::get<kqcore::world::map::MapData>(mapId);
    for (const GPCGroup& group : groups) {
        if (group.empty()) continue;
        // Added without a null check. A group with only a token adds nothing to words, so {a}, {b,
        // x} give two gpcs but one words entry, and the two lists cannot be paired by index.
        gpcs.push_back(kqcore::Phonics::getGPC(group.front()));
        if (group.size() < 2) continue;
        WordList found;
        for (std::size_t i = 1; i < group.size(); ++i)
            if (Word w = kqcore::Phonics::getWord(group[i])) found.push_back(w);
        words.push_back(found.empty() ? std::nullopt : std::optional<WordList>(std::move(found)));
    }
    if (tricky) trickyWord = kqcore::Phonics::getWord(*tricky);
}

IslandData::~IslandData() = default;

}  // namespace kq1::world
