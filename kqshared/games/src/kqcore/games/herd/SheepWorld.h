// The sheep herding game: the sheep have escaped and go back into the pen of the asked GPC.
#pragma once

#include "kqcore/games/herd/HerdWorldBase.h"

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::herd {

// Holds no state of its own: it names the assets and overrides the creation steps, while fields
// and game flow are inherited.
class SheepWorld : public HerdWorldBase {
public:
    // Used both for the class registration and inside DATA, so the two agree as long as both take
    // it from here.
    static constexpr const char* kClassName = "kqcore.games.herd.SheepWorld";
    static constexpr const char* ICON = "kqgames/assets/sheep/icon.png";
    static constexpr const char* BACKGROUND = "kqgames/assets/sheep/background.png";
    static constexpr const char* PEN = "kqgames/assets/sheep/pen.png";
    // A dotted asset name, not a file path like the other art; createAnimal loads it through the
    // same getGraphic call.
    static constexpr const char* SHEEP = "kq.games.sheep.ImgSheep";
    static constexpr const char* BAH_1 = "kqgames/assets/sheep/bah1.mp3";
    static constexpr const char* BAH_2 = "kqgames/assets/sheep/bah2.mp3";
    static constexpr const char* MUSIC = "kqgames/assets/sheep/music_sheep.mp3";
    // The three narration paths go through Narr::getPath in build before they are stored.
    static constexpr const char* NARR_ESCAPED = "kqgames/assets/sheep/narr_OhNoAllTheSheepHaveEscaped.mp3";
    static constexpr const char* NARR_PUT_IN_GOAL = "kqgames/assets/sheep/narr_PutAllTheSheepInThe.mp3";
    static constexpr const char* NARR_GOAL_TYPE = "kqgames/assets/sheep/narr_Pen.mp3";
    static constexpr int LABEL_COLOR = 0x3B2A1A;  // on the pen's light grass

    static const qorkit::Ref<minigame::GameData>& DATA();

    void build() override;
    qorkit::Ref<HerdAnimal> createAnimal() override;
    qorkit::Ref<qorkit::QORObject> createBackground() override;
    qorkit::Ref<qorkit::QORObject> createGoal(const qorkit::Ref<phonics::GPCData>& gpc) override;
};

}  // namespace kqcore::games::herd
