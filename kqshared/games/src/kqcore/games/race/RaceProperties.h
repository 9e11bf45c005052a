// The race's property record from its level-data instance; the race reads only the background colour.
#pragma once

#include "kqcore/games/BasicProperties.h"

namespace kqcore::games::race {

class RaceProperties : public BasicProperties {
public:
    static constexpr const char* kClassName = "kqcore.games.race.RaceProperties";
};

}  // namespace kqcore::games::race
