// The tower-climb word game: an octopus carries the bear off the roof of a tower block and the
// monster climbs the tower to save it, one floor per GPC of the round's words. On each floor the
// child taps the bubble with the word's next GPC: a right one lets the monster jump onto it, a wrong
// one drops it back to where it stood before the word's first floor. The current word rides in a
// speech bubble near the top of the view; after the round's last word the bear punches the octopus
// away and the next round builds a new tower.
#pragma once

#include "kqcore/games/BlendSegmentAdventureBase.h"

#include <optional>

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame
namespace kqcore::monster {
class Monster;
}
namespace kqcore::world {
class CameraController;
}

namespace kqcore::games::climb {

class ClimbWorld : public BlendSegmentAdventureBase {
public:
    static constexpr const char* kClassName = "kqcore.games.climb.ClimbWorld";
    static constexpr const char* ICON = "kqgames/assets/climb/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/climb/music.mp3";
    static constexpr const char* SKY = "kqgames/assets/climb/sky.png";
    static constexpr const char* CITY_LEFT = "kqgames/assets/climb/city-left.png";
    static constexpr const char* CITY_RIGHT = "kqgames/assets/climb/city-right.png";
    static constexpr const char* PAVEMENT = "kqgames/assets/climb/pavement.png";
    static constexpr const char* BUILDING_SPACING = "kqgames/assets/climb/building-spacing.png";
    static constexpr const char* BUILDING_FLOOR2 = "kqgames/assets/climb/building-floor2.png";
    static constexpr const char* BUILDING_FLOOR3 = "kqgames/assets/climb/building-floor3.png";
    static constexpr const char* BUILDING_ROOF = "kqgames/assets/climb/building-roof.png";
    static constexpr const char* WINDOW_LEFT = "kqgames/assets/climb/building-window-left.png";
    static constexpr const char* WINDOW_MIDDLE = "kqgames/assets/climb/building-window-middle.png";
    static constexpr const char* WINDOW_RIGHT = "kqgames/assets/climb/building-window-right.png";
    static constexpr const char* BEAR = "kq.games.climb.ImgBear";
    static constexpr const char* OCTOPUS = "kq.games.climb.ImgOctopus";
    static constexpr const char* SPEECH_BUBBLE_LEFT = "kq.games.climb.speechBubbleLeft";
    static constexpr const char* SPEECH_BUBBLE_MIDDLE = "kq.games.climb.speechBubbleMiddle";
    static constexpr const char* SPEECH_BUBBLE_RIGHT = "kq.games.climb.speechBubbleRight";
    static constexpr const char* NARR_CAPTURED = "kqgames/assets/climb/narr_OhNoDoctorTentacleHasCapturedTheBear.mp3";
    static constexpr const char* NARR_MAKE_THE_WORD = "kqgames/assets/climb/narr_ToSaveTheBearMakeTheWord.mp3";
    static constexpr const char* NARR_CLIMB_THE_TOWER = "kqgames/assets/climb/narr_ToClimbTheTowerAndSaveHim.mp3";
    static constexpr double MONSTER_Y = 580;
    static constexpr double CAMERA_CHASE = 0.06;  // of the remaining distance per 1/60 s
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<world::CameraController> _cameraController;
    qorkit::geom::QORVector2D _pointerPos;
    bool _transitioning = false;
    bool _blendingTipRunning = false;
    bool _movingAside = false;  // from the opening cut-scene's last pan the octopus and word go to the margin
    std::vector<qorkit::Ref<qorkit::RefCounted>> _buildingGraphics;  // spacing, floor2, floor3, roof
    std::vector<qorkit::Ref<qorkit::RefCounted>> _windowGraphics;    // left, middle, right
    qorkit::Ref<qorkit::QORObject> _building;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<qorkit::QORObject> _bear;
    qorkit::Ref<qorkit::QORObject> _octopus;
    qorkit::Ref<qorkit::QORObject> _speechBubble;
    qorkit::Ref<qorkit::QORObject> _speechBubbleMiddle;
    qorkit::Ref<qorkit::QORObject> _speechBubbleRight;
    Options _bubbles;  // the round's floors in climbing order
    int _floorIndex = 0;
    qorkit::QORObject* _selected = nullptr;  // one of _bubbles' options
    qorkit::geom::QORVector2D _temp;

    ClimbWorld();
    ~ClimbWorld() override;
    using BlendSegmentAdventureBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;

    void ready() override;
    void update(double dt) override;
    void startRound(const WordList& words, int type) override;
    void restartWord() override;
    void completeGPC() override;
    void completeWord() override;
    void completeRound() override;
    void completeGame() override;
    qorkit::Ref<qorkit::QORObject> createObjectForGPCOption(const qorkit::Ref<phonics::BaseView>& view) override;

    void build();
    qorkit::Ref<qorkit::QORObject> createBuilding(const Options& floors);
    void playRoundStart(const qorkit::Ref<qorkit::QORObject>& octopus, const qorkit::Ref<qorkit::QORObject>& bear,
                        const qorkit::Ref<qorkit::QORObject>& speechBubble,
                        const qorkit::Ref<phonics::WordData>& word, world::CameraController& cameraController);
    void jumpToBubble(qorkit::QORObject& option, Callback onComplete);
    void wordReminder(const qorkit::Ref<phonics::WordData>& word);
    void finishedAnnouncing() { _transitioning = false; }
    void blendingTip(std::optional<double> delay = std::nullopt);
    void playRoundComplete(const qorkit::Ref<qorkit::QORObject>& building, const qorkit::Ref<monster::Monster>& monster,
                           const qorkit::Ref<qorkit::QORObject>& octopus, const qorkit::Ref<qorkit::QORObject>& bear,
                           Callback onComplete);

    // The y of the top of the tower's own storeys and roof, in world coordinates.
    double towerTop();

private:
    void handleInput(bool justDown);
    void answer(qorkit::QORObject& option);
    void fitSpeechBubble();
    // Moves the octopus down on the screen out from under the HUD's buttons, progress bar and stars.
    void keepOctopusBelowHUD();
    // Moves the bear from the octopus into the world (or back), keeping its place on the screen.
    void releaseBear();
    void holdBear();
};

}  // namespace kqcore::games::climb
