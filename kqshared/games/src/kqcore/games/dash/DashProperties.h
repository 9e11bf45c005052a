// The dash game's property record, read from a level-data minigame instance: the background colour,
// the number of objects and whether the long introduction plays.
#pragma once

#include "kqcore/games/AdventureProperties.h"

#include <cstdint>

namespace kqcore::games::dash {

class DashProperties : public AdventureProperties {
public:
    static constexpr const char* kClassName = "kqcore.games.dash.DashProperties";

    int32_t backgroundColor = 0x00BE85;
    bool longIntro = false;
    int32_t objectCount = 3;

    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::games::dash
