// The building game under the sea: a submarine to fill, jellyfish that bring the crates and a blue
// highlight; everything else plays as in the rocket game.
#pragma once

#include "kqcore/games/build/BuildWorld.h"

namespace kqcore::games::build {

class SubmarineWorld : public BuildWorld {
public:
    static constexpr const char* kClassName = "kqcore.games.build.SubmarineWorld";
    static constexpr const char* ICON = "kqgames/assets/submarine/icon.png";
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    void setupAssetPaths() override;
};

}  // namespace kqcore::games::build
