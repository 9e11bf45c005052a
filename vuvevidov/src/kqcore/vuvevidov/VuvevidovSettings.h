// What one activity game is started with: the letter-sounds it practises, the minigames its game
// planets offer, how long it plays before the party and whether it shows the back button. The lists
// may be missing; whoever reads them takes a missing list as an empty one.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <vector>

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame
namespace kqcore::phonics {
class GPCData;
}

namespace kqcore::vuvevidov {

class VuvevidovSettings : public qorkit::RefCounted {
public:
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;
    using GameList = std::vector<qorkit::Ref<minigame::GameData>>;
    static constexpr const char* kClassName = "kqcore.vuvevidov.VuvevidovSettings";

    std::optional<GPCList> gpcs;
    std::optional<GameList> games;
    double duration = 0;  // seconds; 0 or less (or not finite): no limit
    int rounds = 1000;
    bool offerPlayMore = false;
    bool showExitButton = true;

    VuvevidovSettings();
    // A copy has its own lists (either may be missing).
    VuvevidovSettings(const VuvevidovSettings& other);
    VuvevidovSettings& operator=(const VuvevidovSettings& other);
    ~VuvevidovSettings() override;
    // The play time that bounds the game: none (0) unless the duration is positive and finite.
    double get_timeLimit() const;
};

}  // namespace kqcore::vuvevidov
