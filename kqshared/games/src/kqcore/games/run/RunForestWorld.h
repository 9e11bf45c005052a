// The flower running game ("run"): the monster runs through a forest of three tree layers and the
// instructors are flowers on stalks.
#pragma once

#include "kqcore/games/run/RunWorldBase.h"

namespace kqcore::minigame {
// A forward declaration is enough here, because DATA hands out just a reference to a Ref of this
// type.
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::run {

// Overrides just init and createInstructor, so the track, junctions, reward loop and movement run
// as RunWorldBase has them, and enableMonsterControls stays the base's empty body.
class RunForestWorld : public RunWorldBase {
public:
    static constexpr const char* kClassName = "kqcore.games.run.RunForestWorld";
    static constexpr const char* ICON = "kqgames/assets/run/icon.png";
    static constexpr const char* FLOWER_CLOSED_PATH = "kqgames/assets/run/flower-closed.png";
    static constexpr const char* FLOWER_OPEN_PATH = "kqgames/assets/run/flower-open.png";
    static constexpr const char* FLOWER_STALK_PATH = "kqgames/assets/run/flower-stalk.png";
    static constexpr const char* INTRO_SIGN_PATH = "kqgames/assets/run/arrow.png";
    static constexpr const char* INTRO_OBJECT_PATH = "kqgames/assets/run/flower-open.png";
    static constexpr const char* BACKGROUND_TREE_PATH = "kqgames/assets/run/tree-distance.png";
    static constexpr const char* MIDGROUND_TREE_PATH = "kqgames/assets/run/tree-middle.png";
    static constexpr const char* FOREGROUND_TREE_PATH = "kqgames/assets/run/tree-foreground.png";
    static constexpr const char* TRACK_GRAPHIC_PATH = "kqgames/assets/run/platform.png";
    static constexpr const char* POST_GRAPHIC_PATH = "kqgames/assets/run/post.png";
    static constexpr const char* ARROW_GRAPHIC_PATH = "kqgames/assets/run/arrow.png";
    static constexpr const char* INTRO_AUDIO_PATH = "kqgames/assets/run/narr_CollectTheFlowers.mp3";
    static constexpr const char* MISTAKE_AUDIO_PATH = "kqgames/assets/run/narr_OhNoYouveGoneTheWrong.mp3";
    // RunWorldBase::build applies the colour it is given unless that is -1, which leaves the
    // background as it was.
    static constexpr int32_t BACKGROUND_COLOUR = 13225123;
    static const qorkit::Ref<minigame::GameData>& DATA();

    // The pool factory that RunWorldBase::build sets up calls createInstructor, so pictures an
    // instructor is made from need loading before build is called.
    qorkit::Ref<qorkit::RefCounted> _flowerClosed;
    qorkit::Ref<qorkit::RefCounted> _flowerOpen;
    qorkit::Ref<qorkit::RefCounted> _flowerStalk;

    using RunWorldBase::init;
    // The using line above keeps any other init overloads of the base callable; without it this
    // override would hide them.
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    qorkit::Ref<Instructor> createInstructor() override;
};

}  // namespace kqcore::games::run
