// The duck herding game: the ducks have got out and go back into the pond of the asked GPC.
#pragma once

#include "kqcore/games/herd/HerdWorldBase.h"

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::herd {

// Adds no state of its own: it fills fields of HerdWorldBase and overrides its creation hooks,
// while the base decides when they are called.
class DuckWorld : public HerdWorldBase {
public:
    static constexpr const char* kClassName = "kqcore.games.herd.DuckWorld";
    static constexpr const char* ICON = "kqgames/assets/duck/icon.png";
    static constexpr const char* BACKGROUND = "kqgames/assets/duck/background.png";
    static constexpr const char* POND = "kqgames/assets/duck/pond.png";
    // A class-like name rather than a file path, looked up together with the "level_cache"
    // argument in createAnimal().
    static constexpr const char* DUCK = "kq.games.duck.ImgDuck";
    static constexpr const char* QUACK = "kqgames/assets/duck/quack.mp3";
    // This path lies in the sheep folder, so moving that file affects this game too.
    static constexpr const char* MUSIC = "kqgames/assets/sheep/music_sheep.mp3";
    static constexpr const char* NARR_ESCAPED = "kqgames/assets/duck/narr_OhNoAllTheDucksHaveGotOut.mp3";
    static constexpr const char* NARR_PUT_IN_GOAL = "kqgames/assets/duck/narr_PutAllTheDucksInThe.mp3";
    static constexpr const char* NARR_GOAL_TYPE = "kqgames/assets/duck/narr_Pond.mp3";
    // Applied to the animal's visual, not to the animal itself.
    static constexpr double DUCK_SCALE = 0.55;
    static constexpr int LABEL_COLOR = 0xFFFFFF;  // on the water

    static const qorkit::Ref<minigame::GameData>& DATA();

    // Sets the base's fields first and ends with the base's build().
    void build() override;
    qorkit::Ref<HerdAnimal> createAnimal() override;
    qorkit::Ref<qorkit::QORObject> createBackground() override;
    // Called once for each GPC on offer, in every round.
    qorkit::Ref<qorkit::QORObject> createGoal(const qorkit::Ref<phonics::GPCData>& gpc) override;
};

}  // namespace kqcore::games::herd
