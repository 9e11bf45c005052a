// The base of the two herding games: a herd of ten animals grazes at the bottom of a field, two
// goals labelled with GPCs stand near the top, and the narrator asks for the herd in the goal of one
// GPC. The monster follows the held pointer; an animal it comes near runs after a point just ahead
// of it, so the monster drives the herd. The right goal keeps an animal, a wrong one sends it off.
// Three rounds, then the monster leaves by tube. World state: 0 intro, 1 herding, 2 between rounds.
// The concrete worlds give the art, the sounds and the goals' shapes.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

#include <memory>

namespace nme::media {
class Sound;
}
namespace qorkit {
class QORScript;
}
namespace qorkit::physics {
class QORCollisionDetection;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::world {
class CameraController;
class MonsterController;
}  // namespace kqcore::world

namespace kqcore::games::herd {

class HerdAnimal;

class HerdWorldBase : public AdventureWorldBase {
public:
    using Points = std::vector<double>;
    static constexpr int STATE_INTRO = 0;
    static constexpr int STATE_HERDING = 1;
    static constexpr int STATE_BETWEEN_ROUNDS = 2;
    static constexpr double STARTLE_DISTANCE = 50;
    static constexpr double CHASE_POINT_LEAD = 120;
    static constexpr double HINT_DELAY = 3;

    qorkit::Ref<qorkit::RefCounted> _penAsset;
    std::vector<qorkit::Ref<HerdAnimal>> _animals;
    std::vector<qorkit::Ref<qorkit::QORObject>> _goals;
    std::unique_ptr<qorkit::physics::QORCollisionDetection> _collisions;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<world::MonsterController> _monsterController;
    qorkit::geom::QORVector2D _animalChasePoint;
    Points _walls;
    Points _goalWalls;
    Points _goalEntranceWalls;
    int _collectedAnimals = 0;
    double _goalSpawnY = 150;
    GPCList _currentOptions;
    qorkit::Ref<phonics::GPCData> _correct;
    int _roundsComplete = 0;
    qorkit::Ref<qorkit::QORScript> _currentAnnounceScript;
    qorkit::Ref<world::CameraController> _cameraController;
    std::optional<std::string> _narrEscaped, _narrPutInGoal, _narrGoalType;
    std::vector<qorkit::Ref<nme::media::Sound>> _animalNoises;
    double _animalNoiseVolume = 1.0;
    std::optional<std::string> _music;
    qorkit::geom::QORVector2D _monsterStartPosition;
    double _firstMistakeTime = 0;
    int _roundsRequired = 3;
    int _animalCount = 10;
    bool _onlyUseTargetAsGoal = false;
    qorkit::geom::QORRect _playAreaBounds;
    bool _registeredGPCAttempt = false;
    double _timeSinceSuccessSound = 0;

    HerdWorldBase();
    ~HerdWorldBase() override;
    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    void dispose() override;

    // Sets the assets (in the concrete worlds), then makes the field, the monster and the herd.
    virtual void build();
    virtual qorkit::Ref<HerdAnimal> createAnimal();
    virtual qorkit::Ref<qorkit::QORObject> createBackground();
    virtual qorkit::Ref<qorkit::QORObject> createGoal(const qorkit::Ref<phonics::GPCData>& gpc);

    void ready() override;
    void update(double dt) override;

    void playIntro();
    void spawnAnimals();
    void spawnGoals(const GPCList& options, bool animate = false);
    // A resting place in the band above the bottom of the play area, away from `avoid` if it can be.
    qorkit::geom::QORVector2D& getSafeSpawnPoint(qorkit::geom::QORVector2D& point, const qorkit::geom::QORVector2D& avoid);
    void startRandomRound(int optionCount = 2, bool animate = false);
    void startRound(const GPCList& options, const qorkit::Ref<phonics::GPCData>& correct, bool animate = false);
    void roundIntroComplete();
    void updateGameplay(double dt);
    // Records the round's first goal entry only.
    void gpcAttempt(const qorkit::Ref<phonics::GPCData>& gpc, bool success);
    void animalFlee(HerdAnimal& animal, const qorkit::geom::QORVector2D& from);
    void animalIdle(HerdAnimal& animal);
    void playAnimalNoise();
    static qorkit::geom::QORVector2D& constrainPointToRect(qorkit::geom::QORVector2D& point, const qorkit::geom::QORRect& rect);
    void roundComplete();
    void clearUpPreviousRoundAndStartNew();
    void playOutro();

protected:
    // A goal: the pen graphic centred, the given hit shape, the grapheme at the label position.
    qorkit::Ref<qorkit::QORObject> makeGoal(const qorkit::Ref<phonics::GPCData>& gpc,
                                            const qorkit::Ref<qorkit::geom::IQORShape>& shape, double labelX,
                                            double labelY, int labelColor);

private:
    void _updateAnimal(HerdAnimal& animal, std::size_t index);
    void _enterGoal(HerdAnimal& animal, qorkit::QORObject& goal);
    // The goal whose walls hold the point: past its entrance line (or less than `below` short of it),
    // between its sides.
    qorkit::QORObject* _goalWalling(const qorkit::geom::QORVector2D& point, double below = 0) const;
    void _keepInView(HerdAnimal& animal);
    // The HUD progress: finished rounds plus the share of this one, of the rounds required.
    void _setProgress(double roundShare);
};

}  // namespace kqcore::games::herd
