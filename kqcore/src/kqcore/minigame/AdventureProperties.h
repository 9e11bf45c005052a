// Base of the property records a minigame instance may carry (race, toy ship, super jump, dash),
// built from the same level-data object as the instance.
#pragma once

#include "kqcore/data/BaseData.h"

namespace kqcore::minigame {

class AdventureProperties : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.games.AdventureProperties";
};

}  // namespace kqcore::minigame
