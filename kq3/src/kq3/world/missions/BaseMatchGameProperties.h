// The record of a match game: what each of its one or two characters wants, and the marbles' contents
// in the order they are laid out (one marble per wanted item, mixed).
#pragma once

#include "kqcore/world/missions/SimpleMissionProperties.h"

#include <optional>
#include <vector>

namespace kqcore::phonics {
class BaseLearningData;
}

namespace kq3::world::missions {

class BaseMatchGameProperties : public kqcore::world::missions::SimpleMissionProperties {
public:
    static constexpr const char* kClassName = "kq3.world.missions.BaseMatchGameProperties";
    using Items = std::vector<qorkit::Ref<kqcore::phonics::BaseLearningData>>;

    std::optional<Items> dataForA;
    std::optional<Items> dataForB;  // none with one character
    Items combinedData;
    bool usingGPCs = false;

    BaseMatchGameProperties();
    ~BaseMatchGameProperties() override;

    // Appends a random interleaving of both lists to combinedData; the lists are left as they are.
    void makeAndMixUpArray(const Items& a, const Items& b);
};

}  // namespace kq3::world::missions
