// One island of the first edition: its map, the letter sounds its king teaches, the practice words of
// each letter sound (on the islands that have them) and its tricky word. A plain record built from the
// chapter's island table once the content is loaded; anything that does not resolve is left null.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics
namespace kqcore::world::map {
class MapData;
}

namespace kq1::world {

class IslandData : public qorkit::RefCounted {
public:
    using Word = qorkit::Ref<kqcore::phonics::WordData>;
    using WordList = std::vector<Word>;
    // A GPC token followed by its practice words.
    using GPCGroup = std::vector<std::string>;

    // The groups' GPCs and words are looked up in the loaded content.
    IslandData(std::string id, const std::string& mapId, const std::vector<GPCGroup>& groups,
               const std::optional<std::string>& trickyWord = std::nullopt);
    ~IslandData() override;

    qorkit::Ref<kqcore::world::map::MapData> map;
    std::string id;
    std::vector<qorkit::Ref<kqcore::phonics::GPCData>> gpcs;
    // One entry per group with words: the words that resolved, or none when none did.
    std::vector<std::optional<WordList>> words;
    Word trickyWord;
};

}  // namespace kq1::world
