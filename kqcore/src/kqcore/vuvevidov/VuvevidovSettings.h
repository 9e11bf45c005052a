// What the activity game is started with: the letter-sounds it practises, which of its games it may
// choose (none named: every game), and how long and how often it plays. Kept in the game core beside
// the activity game so that any screen above it can prepare one.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
}

namespace kqcore::vuvevidov {

struct VuvevidovSettings {
    std::vector<qorkit::Ref<phonics::GPCData>> gpcs;
    std::optional<std::vector<std::string>> games;
    double duration = 0;  // seconds
    int rounds = 1000;
    bool offerPlayMore = false;
    bool showExitButton = true;
};

}  // namespace kqcore::vuvevidov
