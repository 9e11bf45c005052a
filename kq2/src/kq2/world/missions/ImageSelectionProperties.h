// The image-selection mission's level data: the sentence whose picture is the answer ("correct"), the
// distractor sentences ("incorrect"), an optional recipient sentence whose picture must receive the
// answer, the goal sentence shown in the HUD ("goal"), an optional surprise object given as bonus
// treasure and whether the king-and-queen reminder plays once the answer is carried.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class SentenceData;
}
namespace kqcore::world {
class WorldObjectData;
}

namespace kq2::world::missions {

class ImageSelectionProperties : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq2.world.missions.ImageSelectionProperties";

    qorkit::Ref<kqcore::phonics::SentenceData> correct;
    std::vector<qorkit::Ref<kqcore::phonics::SentenceData>> incorrect;
    qorkit::Ref<kqcore::phonics::SentenceData> recipient;
    std::optional<std::string> text;
    qorkit::Ref<kqcore::world::WorldObjectData> surprise;
    bool reminder = false;

    ImageSelectionProperties();
    ~ImageSelectionProperties() override;

    void unarchive(const qorkit::Dynamic& data) override;
    void link(kqcore::data::DataLibrary& library) override;
};

}  // namespace kq2::world::missions
