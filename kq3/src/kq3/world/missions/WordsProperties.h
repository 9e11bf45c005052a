// The word texts a room's word holder carries ("words": a list, or one text split at commas).
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class WordData;
}

namespace kq3::world::missions {

class WordsProperties : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq3.world.missions.WordsProperties";

    std::optional<std::vector<std::string>> _words;
    std::optional<std::vector<qorkit::Ref<kqcore::phonics::WordData>>> words;  // filled by its users

    WordsProperties();
    ~WordsProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kq3::world::missions
