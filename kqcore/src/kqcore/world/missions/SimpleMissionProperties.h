// The property record most missions read from level data: GPCs and words to offer, the correct
// ones among them, and a text. Every field stays null unless its key holds a non-empty list.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
class WordData;
}

namespace kqcore::world::missions {

class SimpleMissionProperties : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.world.missions.SimpleMissionProperties";
    using GPCs = std::vector<qorkit::Ref<phonics::GPCData>>;
    using Words = std::vector<qorkit::Ref<phonics::WordData>>;

    std::optional<GPCs> gpcs;
    std::optional<GPCs> correctGPCs;
    std::optional<Words> words;
    std::optional<Words> correctWords;
    std::optional<std::string> text;

    SimpleMissionProperties();
    ~SimpleMissionProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::world::missions
