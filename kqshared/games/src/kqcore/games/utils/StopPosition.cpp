/*
 * Tries random stops that are free and far enough from the monster, then gives up the distance and
 * at last the free state. It does not mark the stop as taken, and the result points into the
 * caller's vector, so it dies when that reallocates.
 */
#include "kqcore/games/utils/StopPosition.h"

#include "qorkit/runtime/Random.h"

#include <algorithm>

namespace kqcore::games::utils {

StopPosition* StopPosition::pick(std::vector<StopPosition>& stops, const qorkit::geom::QORVector2D& monster) {
    if (stops.empty()) return nullptr;
    const int n = static_cast<int>(stops.size());
    auto draw = [&] {
        const int i = static_cast<int>(qorkit::Random::current().next() * n);
        return &stops[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    StopPosition* stop = draw();
    for (int t = 0; t < TRIES; ++t) {
        const double dx = stop->position.x - monster.x, dy = stop->position.y - monster.y;
        if (stop->state == FREE && dx * dx + dy * dy >= MIN_MONSTER_DISTANCE_SQ) return stop;
        stop = draw();
    }
    // The draw after the tenth test is still unchecked, so it gets a chance before the scan in
    // list order.
    if (stop->state == FREE) return stop;
    for (StopPosition& s : stops)
        if (s.state == FREE) return &s;
    return stop;
}

}  // namespace kqcore::games::utils
