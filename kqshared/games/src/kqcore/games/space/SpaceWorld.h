// The space-shuttle word game: the monster rides a shuttle on the left; for each GPC of the word
// three rocks with GPC bubbles fly in from the right, a tractor beam locks on the nearest one, and
// the child steers up and down and picks the right rock. A right pick boosts the shuttle, a wrong
// one restarts the word; after each word the shuttle flies through a wave of stars to collect.
#pragma once

#include "kqcore/games/BlendSegmentAdventureBase.h"

namespace qorkit::support {
template <class T>
class QORRingPool;
}
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::space {

class SpaceWorld : public BlendSegmentAdventureBase {
public:
    static constexpr const char* kClassName = "kqcore.games.space.SpaceWorld";
    static constexpr const char* ICON = "kqgames/assets/space/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/space/music_space.mp3";
    static constexpr const char* PLANETS_BASE_PATH = "kqgames/assets/space/planet";
    static constexpr int PLANET_COUNT = 18;
    static constexpr const char* BEAM = "kqgames/assets/space/beam.png";
    static constexpr const char* SHUTTLE = "kq.games.space.shuttle";
    static constexpr const char* STARS = "kqgames/assets/space/stars.png";
    static constexpr const char* ROCK = "kq.games.space.ImgRock";
    static constexpr const char* SPEED = "kqgames/assets/space/speed.png";
    static constexpr const char* NARR_INTRO = "kqgames/assets/space/narr_SpaceIntro.mp3";
    static constexpr const char* STAR_IMAGE = "kqcore/assets/objects/star.png";
    static constexpr int STATE_COLLECTING = 0;
    static constexpr int STATE_BONUS = 2;
    static constexpr double BONUS_TIME = 3.5;
    static constexpr double BOOST_TIME = 2.5;
    static constexpr double DEFAULT_SPEED = 50;
    static constexpr double BONUS_SPEED = 600;
    static constexpr double MIN_PLANET_SPEED = 50;
    static constexpr double MAX_PLANET_SPEED = 200;
    static constexpr double COLLECTABLE_PICKUP_THRESHOLD_SQ = 3600;
    static constexpr double STAR_PICKUP_SPEED = -1000;
    static constexpr double STAR_PICKUP_SPACING = 200;
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    std::vector<qorkit::Ref<qorkit::QORObject>> _planets;
    qorkit::Ref<qorkit::QORObject> _shuttle;
    std::vector<qorkit::Ref<qorkit::QORObject>> _starLayers;
    double _starWrapX = 0;
    std::vector<qorkit::Ref<qorkit::QORObject>> _speedLines;
    qorkit::Ref<qorkit::QORObject> _beam;
    qorkit::Ref<qorkit::support::QORRingPool<qorkit::QORObject>> _stars;
    double _speed = DEFAULT_SPEED;
    std::optional<Options> _gpcOptions;
    qorkit::QORObject* _currentActiveOption = nullptr;  // one of _gpcOptions' rocks
    double _shuttleVelY = 0;                            // points per 1/60 s
    double _shuttleGoalY = -1;
    qorkit::QORObject* _beamTarget = nullptr;  // one of _gpcOptions' rocks

    SpaceWorld();
    ~SpaceWorld() override;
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

    void playIntro(Callback onComplete);
    void startBonus();
    void resetGPCOptions(const Options& sets);
    void boost(Callback onComplete);
    void endBoost();
    void updateFlyingBackgroundObjects(const std::vector<qorkit::Ref<qorkit::QORObject>>& objects, bool wrap,
                                       double speed, double dt);
    static bool collideCollectable(const qorkit::QORObject& object, const qorkit::geom::QORVector2D& point);
    void collideCollectables(const qorkit::QORObject& collector);
    qorkit::Ref<qorkit::QORObject> getStar();

    // The beam and the shuttle's steering, every update while the game plays.
    void steerShuttle(double dt);

private:
    void collectingStep(double dt);
    void bonusStep(double dt);
    void pick(qorkit::QORObject* rock);
};

}  // namespace kqcore::games::space
