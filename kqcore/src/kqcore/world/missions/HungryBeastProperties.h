// The hungry beast's level data: per round, the correct words followed by the other words, and the
// correct words alone. Properties without "rounds" serve as the one source of two equal rounds; a
// round whose words do not all resolve to at least one record on each side is skipped.
#pragma once

#include "kqcore/data/BaseData.h"

#include <vector>

namespace kqcore::phonics {
class WordData;
}

namespace kqcore::world::missions {

class HungryBeastProperties : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.world.missions.HungryBeastProperties";
    using Words = std::vector<qorkit::Ref<phonics::WordData>>;

    std::vector<Words> rounds;
    std::vector<Words> roundsCorrect;

    HungryBeastProperties();
    ~HungryBeastProperties() override;
    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::world::missions
