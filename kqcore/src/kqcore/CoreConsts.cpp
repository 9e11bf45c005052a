/*
 * Builds the facing tables on first use and keeps them for the rest of the run. Both name tables
 * come from the same array, which makes each the exact inverse of the other.
 */
#include "kqcore/CoreConsts.h"

namespace kqcore {

namespace {
// One row per facing index.
const char* const kDirections[] = {
    "north",      // 0
    "northwest",  // 1
    "west",       // 2
    "southwest",  // 3
    "south",      // 4
    "southeast",  // 5
    "east",       // 6
    "northeast",  // 7
};
}  // namespace

const std::map<std::string, int>& CoreConsts::DIRECTION_TO_FACING() {
    static const std::map<std::string, int> map = [] {
        std::map<std::string, int> m;
        // The bound must equal the number of rows in kDirections.
        for (int i = 0; i < 8; ++i) m[kDirections[i]] = i;
        return m;
    }();
    return map;
}

const std::map<int, std::string>& CoreConsts::FACING_TO_DIRECTION() {
    static const std::map<int, std::string> map = [] {
        std::map<int, std::string> m;
        for (int i = 0; i < 8; ++i) m[i] = kDirections[i];
        return m;
    }();
    return map;
}

const std::map<int, int>& CoreConsts::FULL_FACING_TO_ASSET_FACING() {
    // Facings above 4 map to 8 minus their index: 5 gives 3, 6 gives 2 and 7 gives 1.
    static const std::map<int, int> map{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 2}, {7, 1}};
    return map;
}

}  // namespace kqcore
