// The balloon word game: the monster falls through the sky held up by the balloons of the word it
// builds, while clouds stream upward. For each GPC of the word three balloons with GPC bubbles rise
// from below; the child moves the monster under one and takes it. A right balloon fills the word's
// balloon for that GPC, a wrong one drops the monster and the word starts again. After each word the
// monster falls through a column of stars; after the last one it lands.
#pragma once

#include "kqcore/games/BlendSegmentAdventureBase.h"

#include <memory>

namespace qorkit::tween {
class QORTweenedFloat;
}
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame
namespace kqcore::monster {
class MonsterVisual;
}
namespace kqcore::objects {
class ObjectMagnet;
}

namespace kqcore::games::balloon {

class BalloonWorld : public BlendSegmentAdventureBase {
public:
    static constexpr const char* kClassName = "kqcore.games.balloon.BalloonWorld";
    static constexpr const char* ICON = "kqgames/assets/balloon/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/balloon/music_balloon.mp3";
    static constexpr const char* BALLOON_OUTLINE = "kqgames/assets/balloon/balloon-outline.png";
    static constexpr const char* BALLOON = "kqgames/assets/balloon/balloon.png";
    static constexpr const char* CLOUD_BASE_PATH = "kqgames/assets/balloon/cloud-";  // + 1 ... 6 + ".png"
    static constexpr int CLOUD_COUNT = 6;
    static constexpr const char* LANDING_AREA = "kqgames/assets/balloon/landing-area.png";
    static constexpr const char* SKY = "kqgames/assets/balloon/sky.png";
    static constexpr const char* BALLOON_INTRO = "kqgames/assets/balloon/narr_BalloonIntro.mp3";
    static constexpr const char* BALLOON_SAFELY = "kqgames/assets/balloon/narr_BalloonSafely.mp3";
    static constexpr int STATE_FALLING = 0;
    static constexpr int STATE_BONUS = 1;
    static constexpr int STATE_LANDING = 2;
    static constexpr int STATE_LANDED = 3;
    static constexpr int STATE_INSTRUCTING = 4;
    static constexpr double MONSTER_Y_POSITION = 200;
    static constexpr int STAR_COUNT = 10;
    static constexpr double STAR_SPEED = 400;
    static constexpr double BALLOON_SPEED = 100;
    static constexpr double BALLOON_STOP_HEIGHT = 350;
    static constexpr double HIGHLIGHT_AWAY = -200;  // x of the highlight when nothing is selected
    static constexpr double WORD_HUD_GAP = 10;      // least room between the word and the HUD's counters
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<qorkit::QORObject> _background;
    qorkit::Ref<monster::MonsterVisual> _monsterVisual;
    qorkit::Ref<qorkit::QORObject> _monster;
    std::vector<qorkit::Ref<qorkit::RefCounted>> _cloudGraphics;
    std::vector<qorkit::Ref<qorkit::RefCounted>> _balloonGraphics;  // outline, filled
    std::vector<qorkit::Ref<qorkit::QORObject>> _foregroundClouds;
    std::vector<qorkit::Ref<qorkit::QORObject>> _backgroundClouds;
    qorkit::Ref<qorkit::QORObject> _landingArea;
    qorkit::Ref<qorkit::QORObject> _highlight;
    qorkit::QORObject* _selected = nullptr;  // one of _gpcOptionBalloons' balloons
    double _cloudDefaultSpeed = 800;
    double _cloudFallSpeed = 2400;
    double _cloudSpeed = 2400;
    qorkit::Ref<qorkit::tween::QORTweenedFloat> _cloudSpeedTween;
    std::optional<Options> _gpcOptionBalloons;
    std::unique_ptr<objects::ObjectMagnet> _starMagnet;
    std::vector<qorkit::Ref<qorkit::QORObject>> _stars;
    std::vector<qorkit::Ref<qorkit::QORObject>> _wordGPCsBalloons;
    double _monsterVelX = 0;  // points per 1/60 s
    double _monsterGoalX = -1;

    BalloonWorld();
    ~BalloonWorld() override;
    using BlendSegmentAdventureBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;

    void ready() override;
    void update(double dt) override;
    qorkit::Ref<qorkit::QORObject> createObjectForGPCOption(const qorkit::Ref<phonics::BaseView>& view) override;
    void startRound(const WordList& words, int type) override;
    void startWord(const qorkit::Ref<phonics::WordData>& word) override;
    void restartWord() override;
    void completeWord() override;
    void completeGame() override;

    qorkit::Ref<qorkit::QORObject> createCloud(int index);
    void updateCloud(qorkit::QORObject& cloud, double dy);
    void resetBalloonPositions(const Options& sets);
    void land();
    void monsterLanded();
    void hideHighlight();
    void fall();
    void starCollect(qorkit::QORObject& star);
    void startBonus();

    // The monster's sideways steering toward its goal or the pointer, every update while it falls.
    void steerMonster(double dt);
    // The word rides above the monster; where that would put it over the HUD's star counter or
    // progress bar, it slides sideways to keep clear of them (centred between them when too wide).
    void keepWordClearOfHud();

private:
    void selectionStep(const std::vector<qorkit::Ref<qorkit::QORObject>>& set, double dt);
    void bonusStep(double dt);
    void take(qorkit::QORObject& balloon);
    void startCloudSpeed(double to, double duration);
};

}  // namespace kqcore::games::balloon
