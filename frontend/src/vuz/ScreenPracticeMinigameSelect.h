// The minigame choice screen: every practice minigame as a round icon button, in the letter-sound
// matching group and the blending and segmenting group; a press reports the game's record.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <vector>

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenPracticeMinigameSelect {
public:
    using Games = std::vector<qorkit::Ref<kqcore::minigame::GameData>>;
    using Listener = std::function<void(const qorkit::Ref<kqcore::minigame::GameData>&)>;

    static constexpr const char* ID = "minigame_select";
    static constexpr double ICON_RADIUS = 140.0;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Games& gpcGames, const Games& wordGames,
                                         const Listener& listener);
};

}  // namespace vuz
