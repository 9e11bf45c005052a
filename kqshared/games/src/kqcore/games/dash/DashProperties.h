// The plain dash game's property record: the shared layout of background colour, object count and
// long introduction. The themed games are registered without one and read only the colour.
#pragma once

#include "kqcore/games/BasicProperties.h"

namespace kqcore::games::dash {

class DashProperties : public BasicProperties {
public:
    static constexpr const char* kClassName = "kqcore.games.dash.DashProperties";
};

}  // namespace kqcore::games::dash
