// A place where a minigame figure rests between runs, free or taken, and the choice of the next
// place for a figure: a free one at random, kept away from the monster when ten tries find one.
#pragma once

#include "qorkit/geom/QORVector2D.h"

#include <vector>

namespace kqcore::games::utils {

struct StopPosition {
    static constexpr int FREE = 0;
    static constexpr int TAKEN = 1;
    static constexpr double MIN_MONSTER_DISTANCE_SQ = 22500;  // 150 points
    static constexpr int TRIES = 10;

    int state = FREE;
    qorkit::geom::QORVector2D position;

    // Null only without stops. Every stop taken: the last random pick.
    static StopPosition* pick(std::vector<StopPosition>& stops, const qorkit::geom::QORVector2D& monster);
};

}  // namespace kqcore::games::utils
