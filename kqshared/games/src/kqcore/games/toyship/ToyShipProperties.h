// The toy-ship game's property record from its level-data instance; the game itself reads none of it.
#pragma once

#include "kqcore/games/BasicProperties.h"

namespace kqcore::games::toyship {

class ToyShipProperties : public BasicProperties {
public:
    static constexpr const char* kClassName = "kqcore.games.toyship.ToyShipProperties";
};

}  // namespace kqcore::games::toyship
