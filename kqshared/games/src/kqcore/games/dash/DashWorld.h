// The dash platform game: three villagers shut in cages along a path, an evil duck and seven jump
// pads round the current cage, each showing a GPC behind doors. The narration says a sound; the
// child taps a pad, the monster jumps onto it, and every right pad opens the cage a step. Once every
// right pad is done the villager is freed and the pads line up into a path of treats to the next
// villager. After the last one: fireworks and the congratulations overlay.
//
// The scene is built once in init (this file's .cpp); the per-frame state machine of rounds, taps,
// jumps, GPC choice and narration is in DashWorldRounds.cpp. Themes override the three hooks.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "qorkit/geom/QORVector2D.h"

#include <string>
#include <vector>

namespace nme::media {
class Sound;
}
namespace qorkit::assets {
class QORAssetLibrary;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::world {
class CameraController;
class MonsterController;
class WorldObject;
class WorldObjectData;
}  // namespace kqcore::world
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::dash {

class Pad;

class DashWorld : public AdventureWorldBase {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    using WorldObjects = std::vector<qorkit::Ref<world::WorldObject>>;
    using Point = std::vector<double>;
    static constexpr const char* kClassName = "kqcore.games.dash.DashWorld";
    static constexpr const char* ICON = "kqgames/assets/dash/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/dash/theme.mp3";
    static constexpr const char* LIBRARY = "kqgames/assets/dash/trap.json";
    static constexpr const char* BACKGROUND = "kqgames/assets/dash/background.png";
    static constexpr const char* QUACK = "kqgames/assets/dash/quack.mp3";
    static constexpr const char* NARR_INTRO = "kqgames/assets/dash/intro.mp3";
    static constexpr const char* NARR_FREE_THE_VILLAGER = "kqgames/assets/dash/freeTheVillager.mp3";
    static constexpr const char* NARR_TRAVEL = "kqgames/assets/dash/travel.mp3";
    static constexpr const char* SYMBOL_PREFIX = "kqgames.dash.";
    static constexpr const char* VILLAGER = "kqshared.beach.winona";
    static constexpr const char* DUCK = "kq.games.duck.ImgDuck";
    static constexpr const char* MAGIC_EFFECT = "kqcore.objects.MagicEffect";
    static constexpr double VILLAGER_OFFSET_X = 3072;
    static constexpr double VILLAGER_OFFSET_Y = 2304;
    static constexpr int CORRECT_PAD_MINIMUM = 2;
    static constexpr int PAD_COUNT = 7;
    static constexpr double PAD_RADIUS = 225;
    static constexpr double TILE_WIDTH = 1788.5;
    static constexpr double TILE_HEIGHT = 768;
    static constexpr double EAT_DISTANCE_SQ = 2500;
    static constexpr double JUMP_HEIGHT = 800;

    // The round flow's states.
    static constexpr double VILLAGER_SCALE = 0.85;
    static constexpr int STATE_OPEN_PADS = 0;
    static constexpr int STATE_WAIT_FOR_TAP = 1;
    static constexpr int STATE_JUMPING = 3;
    static constexpr int STATE_JUDGE = 4;
    static constexpr int STATE_RIGHT_PAD = 5;
    static constexpr int STATE_WRONG_PAD = 6;
    static constexpr int STATE_DEAL = 7;
    static constexpr int STATE_VILLAGER_FREED = 8;
    static constexpr int STATE_PATH_SETUP = 9;
    static constexpr int STATE_ROUND_SETUP = 10;
    static constexpr int STATE_PATH_HOPPING = 11;
    static constexpr int STATE_HOP_LANDED = 12;
    static constexpr int STATE_ARRIVAL = 13;
    static constexpr int STATE_ALL_FREED = 14;
    static constexpr int STATE_FINALE = 15;
    static constexpr int STATE_PATH_NARRATION = 16;
    static constexpr int STATE_DONE = 17;

    // The plain game's record, with its property class; the chapters register the themes' records.
    static const qorkit::Ref<minigame::GameData>& DATA();

    std::string theme = "lava";
    double _themePadDelay = 0.1;  // seconds between the theme effects of successive pads
    std::vector<qorkit::Ref<Pad>> _pads;
    qorkit::geom::QORVector2D worldInputPosition;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<world::MonsterController> _monsterController;
    qorkit::Ref<world::CameraController> _cameraController;  // updated by the world itself
    qorkit::Ref<qorkit::assets::QORAssetLibrary> _gfxLibrary;
    WorldObjects _villagers;  // index = round
    Objects _platforms;       // the cage's base platform, then one per pad
    Objects _flashFx;
    qorkit::QORObject* _currentFlash = nullptr;  // one of _flashFx
    qorkit::Ref<world::WorldObject> _evilDuck;
    qorkit::Ref<world::WorldObject> _cageBack;
    qorkit::Ref<world::WorldObject> _cageFront;
    WorldObjects _puzzleAreaDetails;
    WorldObjects _travelAreaDetails;
    WorldObjects _treats;  // the current path's treats
    qorkit::Ref<nme::media::Sound> quackSFX;
    Objects bgTiles;
    std::vector<std::string> bgDetailFiles;
    int _roundsComplete = 0;
    bool _onlyUseTargetAsGoal = false;
    qorkit::Ref<phonics::GPCData> correct;  // the round's right answer
    GPCList gpcSet;                         // what the pads draw from this round
    Pad* activatedPad = nullptr;            // the pad being jumped to; cleared on landing
    Pad* lastActivatedPad = nullptr;
    Pad* _tapInFlight = nullptr;  // a pad tapped while the monster was in the air: jumped to on landing
    int correctPadMinimum = CORRECT_PAD_MINIMUM;
    int correctInRound = 0;
    int correctSelected = 0;
    int numVillagers = 3;
    bool platformsUsed = true;
    double sizeFix = 1.15;  // the cage's scale

    DashWorld();
    ~DashWorld() override;
    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    virtual void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
                      const qorkit::Ref<minigame::AdventureProperties>& properties, const std::string& themeName);

    // The theme's hooks.
    virtual qorkit::Ref<qorkit::QORObject> createBackground();
    virtual std::vector<std::string> getbgDetailfiles();
    virtual void padThemeEffect(Pad& pad, bool appear, double delay = 0);

    void update(double dt) override;

    // A themed platform graphic ("platform" for a pad, "platformBase" for the cage).
    static qorkit::Ref<qorkit::QORObject> makePlatformPart(const std::string& part = "platform",
                                                          const std::string& themeName = "flower");
    // Reuses the seven flashes in turn.
    qorkit::QORObject& magicFlashOnObject(qorkit::QORObject& object, bool withSound = true, double dx = 0,
                                          double dy = 0);
    // How far the cage is open after count right pads of the round.
    void updateCage(int count = 0);
    void placePuzzleAreaDetails();
    void eatCheck();
    qorkit::Ref<world::WorldObject> spawnObject(const qorkit::Ref<world::WorldObjectData>& data, double x, double y);
    void updateBG(double x, double y, double dirX = 0, double dirY = 0);

    // The round's GPCs (the target and at most count - 1 others); sets `correct`.
    GPCList getGPCs(std::optional<int> count = std::nullopt);
    qorkit::Ref<qorkit::QORScript> intro(bool longIntro = false);
    void jump(const Point& target);
    void handleInput(int nextState);
    void attemptedGPC(const qorkit::Ref<phonics::GPCData>& gpc, bool success);
    void gameComplete();

    world::WorldObject& currentVillager() const;

private:
    void arrivalStep();
    void roundSetupStep();
    void dealStep();
    void rightPadStep();
    void wrongPadStep();
    void villagerFreedStep();
    void pathSetupStep();
    void layPath();
    void pathHoppingStep();
    void hopLandedStep();
    void playMagic();
    double themeWait() const;
    // The pad under the world point (the last one in pad order when several are).
    Pad* padAt(const qorkit::geom::QORVector2D& point);
    // A tap on a pad during a jump it started, kept for the landing.
    void keepTapInFlight();
    // Hides (alpha 0) each a that overlaps some b of the list; with skipSelf, not because of itself.
    static void hideOverlapping(const WorldObjects& as, const Objects& bs, bool skipSelf);
    void fadeInVisibleDetails();
};

}  // namespace kqcore::games::dash
