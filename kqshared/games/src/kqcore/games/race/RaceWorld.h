// The race against the evil duck: the monster flies a jet pack over the water, two pads with GPC
// bubbles drift in from the right, and the child steers up or down through the pad whose GPC makes
// the sound the narrator says. A right pad boosts the monster past the duck into a short
// ludicrous-speed bonus; three right pads win. A wrong pad hides the pads and replays the request.
// The scenery (sky, land and water strips, clouds, streaks, puffs, flashes) is in RaceScenery.cpp.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "qorkit/geom/QORVector2D.h"

namespace nme::media {
class Sound;
}
namespace qorkit {
class QORScript;
}
namespace qorkit::assets {
class QORAssetLibrary;
}
namespace kqcore::monster {
class Monster;
class MonsterData;
}  // namespace kqcore::monster
namespace kqcore::world {
class CameraController;
class MonsterController;
class WorldObject;
}  // namespace kqcore::world
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::race {

class Pad;

class RaceWorld : public AdventureWorldBase {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    using Point = std::vector<double>;

    static constexpr const char* kClassName = "kqcore.games.race.RaceWorld";
    static constexpr const char* ICON = "kqgames/assets/race/icon.png";
    static constexpr const char* LIBRARY = "kqgames/assets/race/race.json";
    static constexpr const char* MUSIC = "kqgames/assets/race/race.mp3";
    static constexpr const char* QUACK = "kqgames/assets/race/quack.mp3";
    static constexpr const char* NARR_INTRO = "kqgames/assets/race/intro.mp3";
    static constexpr const char* NARR_INSTRUCTIONS = "kqgames/assets/race/instructions.mp3";
    static constexpr const char* DUCK = "kq.games.duck.ImgDuck";
    static constexpr const char* JET_PACK = "jet_pack";
    static constexpr const char* FLAME = "kqgames.race.flame";
    static constexpr const char* SKY = "kqgames.race.blueSky";
    static constexpr const char* DUCK_BOARD = "kqgames.race.duckBoard";
    static constexpr const char* CLOUD_PREFIX = "kqgames.race.";
    static constexpr const char* LAND_1 = "kqgames/assets/race/bgland01.png";
    static constexpr const char* LAND_2 = "kqgames/assets/race/bgland02.png";
    static constexpr const char* WATER = "kqgames/assets/race/water01.png";
    static constexpr const char* FLASH = "kqcore.objects.MagicEffect";
    static constexpr int32_t NO_PROPERTIES_BACKGROUND = 0xF9B515;

    // World states.
    static constexpr int STATE_START = 0;
    static constexpr int STATE_LONG_INTRO = 1;
    static constexpr int STATE_REPLAY = 2;
    static constexpr int STATE_SHORT_INTRO = 4;
    static constexpr int STATE_RACING = 5;
    static constexpr int STATE_BONUS = 6;
    static constexpr int STATE_WON = 8;
    // Pad states.
    static constexpr int PAD_COLLECTABLE = 0;
    static constexpr int PAD_LOCKED = 1;

    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<qorkit::assets::QORAssetLibrary> _gfxLibrary;
    std::vector<qorkit::Ref<Pad>> _pads;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<monster::MonsterData> _monsterData;
    qorkit::Ref<world::MonsterController> _monsterController;
    qorkit::Ref<world::CameraController> _cameraController;
    qorkit::Ref<world::WorldObject> _evilDuck;
    qorkit::Ref<world::WorldObject> _cameraTarget;
    Objects _travelAreaDetails;
    qorkit::Ref<nme::media::Sound> quackSFX;
    Objects _flashFx;
    qorkit::Ref<qorkit::QORObject> _currentFlash;
    qorkit::Ref<qorkit::QORObject> monsterJetFlame;
    Objects waterTiles;
    Objects landTiles;
    qorkit::geom::QORVector2D landScale{1, 1};
    qorkit::geom::QORVector2D waterScale{2, 2};
    Objects _streaks;
    qorkit::Ref<qorkit::QORObject> currentWaterTile;
    qorkit::Ref<qorkit::QORObject> currentlandTile;
    int _roundsComplete = 0;
    int _roundsToComplete = 3;
    bool _onlyUseTargetAsGoal = false;
    qorkit::Ref<phonics::GPCData> correct;
    GPCList gpcSet;
    double topSpeed = 2000;
    double currentSpeed = 2000;
    int correctChain = 0;
    int timeInBonusSection = 5;

    RaceWorld();
    ~RaceWorld() override;
    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    void dispose() override;

    void update(double dt) override;
    qorkit::Ref<qorkit::QORScript> intro(bool longIntro = false);
    GPCList getGPCs(int count = 2);
    void setPads();
    void updatePads(bool respawn, double dt);
    void correctPadCollected(Pad& pad);
    void incorrectPadCollected();
    void updateRacers(double dt);
    void updateControls(double dt);
    void updateDuckAI(double dt);
    void updateCameraPosition();
    void attemptedGPC(const qorkit::Ref<phonics::GPCData>& gpc, bool right);
    void gameComplete();

    // Scenery (RaceScenery.cpp).
    void createScenery(int32_t backgroundColor);
    void createClouds();
    void updateBackground(double dt);
    void updateEffects();
    void updateLudicrousSpeed(double dt);
    void jetPuff();
    qorkit::Ref<qorkit::QORObject> magicFlashOnObject(qorkit::QORObject& object, bool playSound = true,
                                                      double offsetX = 0, double offsetY = 0);
    qorkit::Ref<qorkit::QORObject> getNextWaterTile() const;
    qorkit::Ref<qorkit::QORObject> getNextlandTile() const;
    static void placeInArea(const Objects& objects, const Point& min, const Point& max);

    // The movement record of a racer ("movementData" in its metadata).
    static double movement(qorkit::QORObject& racer, const char* field);
    static void setMovement(qorkit::QORObject& racer, const char* field, double value);

private:
    void createMovementRecord(qorkit::QORObject& racer);
    void playIntroCutscene(bool longIntro);
    double cameraX() const;
    double cameraY() const;
};

}  // namespace kqcore::games::race
