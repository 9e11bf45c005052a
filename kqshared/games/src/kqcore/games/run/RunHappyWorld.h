// The balloon running game ("happyrun"): the monster stands on a hover board that fires its rocket
// through each reward loop, the instructors are balloons on strings, and the scene has a fixed
// backdrop with tree layers behind and in front of the track.
#pragma once

#include "kqcore/games/run/RunWorldBase.h"

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::run {

// Every override except createInstructor calls the base version first, so the base's own work is
// done by the time the board or scene is changed.
class RunHappyWorld : public RunWorldBase {
public:
    static constexpr const char* kClassName = "kqcore.games.run.RunHappyWorld";
    static constexpr const char* ICON = "kqgames/assets/happyrun/icon.png";
    static constexpr const char* ARROW_GRAPHIC_PATH = "kqgames/assets/happyrun/arrow.png";
    static constexpr int32_t BACKGROUND_COLOUR = 13225123;
    static constexpr const char* BACKGROUND_PATH = "kqgames/assets/happyrun/background.png";
    static constexpr const char* BACKGROUND_TREE_1_PATH = "kqgames/assets/happyrun/background1.png";
    static constexpr const char* BACKGROUND_TREE_2_PATH = "kqgames/assets/happyrun/background2.png";
    static constexpr const char* BACKGROUND_TREE_3_PATH = "kqgames/assets/happyrun/background3.png";
    static constexpr const char* BALLOON_PATH = "kqgames/assets/happyrun/balloon1.png";
    static constexpr const char* BALLOON_STRING_PATH = "kqgames/assets/happyrun/balloon-string.png";
    static constexpr const char* BOARD_PATH = "kqgames/assets/happyrun/boardOff.png";
    static constexpr const char* FOREGROUND_TREE_1_PATH = "kqgames/assets/happyrun/foreground1.png";
    static constexpr const char* FOREGROUND_TREE_2_PATH = "kqgames/assets/happyrun/foreground2.png";
    static constexpr const char* FOREGROUND_TREE_3_PATH = "kqgames/assets/happyrun/foreground3.png";
    static constexpr const char* INTRO_AUDIO_PATH = "kqgames/assets/run/narr_collectTheBalloons.mp3";
    static constexpr const char* INTRO_OBJECT_PATH = "kqgames/assets/happyrun/balloon1.png";
    static constexpr const char* INTRO_SIGN_PATH = "kqgames/assets/happyrun/arrow.png";
    // The same file the flower game uses, as is the mistake narration below.
    static constexpr const char* POST_GRAPHIC_PATH = "kqgames/assets/run/post.png";
    // board.png is the picture with the flame; the plain board is boardOff.png.
    static constexpr const char* ROCKET_PATH = "kqgames/assets/happyrun/board.png";
    static constexpr const char* TRACK_GRAPHIC_PATH = "kqgames/assets/happyrun/platform1.png";
    static constexpr const char* MISTAKE_AUDIO_PATH = "kqgames/assets/run/narr_OhNoYouveGoneTheWrong.mp3";
    static const qorkit::Ref<minigame::GameData>& DATA();

    // Each balloon that createInstructor makes is given these same two pictures.
    qorkit::Ref<qorkit::RefCounted> _balloon;
    qorkit::Ref<qorkit::RefCounted> _balloonString;
    qorkit::Ref<qorkit::QORObject> _board;  // a child of the monster, from ready on
    // Both board pictures are held from ready on, so the swap around a reward loop needs no new
    // asset lookup.
    qorkit::Ref<qorkit::RefCounted> _boardImage;
    qorkit::Ref<qorkit::RefCounted> _boardRocketImage;

    using RunWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    // Until ready has made the board, this amounts to the base update alone.
    void update(double dt) override;
    // Needs the monster that build creates, so init must have run before it.
    void ready() override;
    // The base body is empty, so putting the plain board back is the whole effect.
    void enableMonsterControls() override;
    // Runs after the first and second right choices; the third completes the game without a loop.
    void beginRewardLoop() override;
    // Serves the factory of a pool of five, so balloons are reused as the track goes on.
    qorkit::Ref<Instructor> createInstructor() override;
};

}  // namespace kqcore::games::run
