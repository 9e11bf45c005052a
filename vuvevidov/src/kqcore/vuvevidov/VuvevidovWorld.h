// The one world of the activity game: the ship in open space before a starfield, led by the robot
// through the launch, its welcome, and then jumps between a shuffled round of short activities with a
// visit to the game planets (real minigames on the practice letter-sounds) in every fourth slot,
// until the play time is over and the party ends the game. The ship follows the held finger and
// collects the stars the activities scatter.
// Sources: VuvevidovWorld.cpp (construction, the sequence, the clock, the robot), one
// VuvevidovWorld<Activity>.cpp per activity and VuvevidovWorldHelpers.cpp (what activities share).
#pragma once

#include "kq3/world/galaxy/GalaxyWorldBase.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORVector2D.h"

#include <string>
#include <vector>

namespace nme::media {
class Sound;
}
namespace kqcore::minigame {
class GameData;
class GameInstanceProperties;
}  // namespace kqcore::minigame
namespace kqcore::phonics {
class GPCData;
}
namespace kq3::world::galaxy {
class Starfield;
}

namespace kqcore::vuvevidov {

class IVuvevidovCompletable;
class VuvevidovSettings;

class VuvevidovWorld : public kq3::world::galaxy::GalaxyWorldBase {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    using Graphics = std::vector<qorkit::Ref<qorkit::RefCounted>>;
    using Vector = qorkit::geom::QORVector2D;
    using Rect = qorkit::geom::QORRect;
    using ScriptRef = qorkit::Ref<qorkit::QORScript>;
    using Star = kq3::world::galaxy::SpaceStar;
    using Stars = std::vector<qorkit::Ref<Star>>;
    static constexpr const char* kClassName = "kqcore.vuvevidov.VuvevidovWorld";

    static constexpr const char* ASSET_PATH = "kqvuvevidov/assets/";
    // The ship's rotation when it points up the screen.
    static constexpr double SHIP_UP = -1.570796326795;
    static constexpr const char* ROBOT_LIBRARY = "kqvuvevidov/assets/space-robot.json";
    static constexpr const char* ROBOT_SYMBOL = "kqshared.objects.robot";
    static constexpr const char* ROBOT_HAPPY_ANIM = "happy";
    static constexpr int STAR_ZINDEX = 100;
    static constexpr int STAR_POOL_SIZE = 40;
    // The default of robotArrives' coordinates, also when given.
    static constexpr double DEFAULT_POSITION = 16777215;

    // Activity states.
    static constexpr int BETWEEN = 0, HIDE_AND_SEEK = 1, HERDER = 2, CATCH = 3, FOOTBALL = 4, MUSIC_PLANETS = 6,
                         LUDICROUS_SPEED = 7, PIRATE_RACE = 9, ASTEROID_HUNTER = 10, DUCK_MOTHER = 11, PARTY = 12,
                         TELEPORT = 13, JUMP = 15, WELCOME = 16, FOLLOW_ME = 99, GPC_PLANETS = 100, LAUNCH = 101;

    static constexpr int ASTEROIDS_SPAWNED_PER_COLLISION = 2;
    static constexpr int ASTEROID_SUB_DIVISIONS = 1;
    static constexpr double CHILD_BASE_SPAWN_VELOCITY = 100.0;
    static constexpr int STARS_PER_SMALL_ASTEROID = 3;
    static constexpr int INITIAL_ASTERIODS = 3;
    static constexpr const char* PARTY_FRUIT_DIR = "kqcore/assets/objects/food/";
    static constexpr int PARTY_NUMBER_OF_REWARDS = 40;
    static constexpr double PARTY_ROBOT_SPIRAL_INITIAL_RADIUS = 40.0;
    static constexpr double PARTY_ROBOT_SPIRAL_VELOCITY_FWD = 600.0;
    static constexpr double PARTY_ROBOT_SPIRAL_VELOCITY_OUT = 50.0;
    static constexpr double PARTY_DROP_REWARDS_EVERY_DISTANCE = 50.0;
    static constexpr double PARTY_ROBOT_VELOCTY = 150.0;

    Graphics _meteorGraphics;
    std::vector<qorkit::Ref<phonics::GPCData>> _gpcs;
    qorkit::Ref<StarPool> _stars;
    int _gameCounter = 0;
    bool _shipControlsEnabled = true;
    bool _shipCollectsStars = true;
    qorkit::Ref<Vector> _tempVec1 = qorkit::make<Vector>();
    qorkit::Ref<Vector> _tempVec2 = qorkit::make<Vector>();
    Rect _tempRect1, _tempRect2;
    qorkit::Ref<Vector> _activityPosition = qorkit::make<Vector>();
    int _gameSequenceIndex = -1;
    int _funGamesPlayed = 0;
    std::vector<int> _transitionGames{JUMP};
    std::vector<int> _availableGames{HIDE_AND_SEEK, HERDER,    CATCH,    FOOTBALL,       MUSIC_PLANETS, ASTEROID_HUNTER,
                                     DUCK_MOTHER,   FOLLOW_ME, PIRATE_RACE, LUDICROUS_SPEED, TELEPORT,   PARTY};
    qorkit::Ref<Vector> _localInputPosition = qorkit::make<Vector>();
    qorkit::Ref<qorkit::QORObject> _robot;
    Objects _meteors;
    Objects _gameObjects;
    std::vector<qorkit::Ref<Vector>> _gameObjectVelocities;
    qorkit::Ref<nme::media::Sound> _gameObjectSound;
    qorkit::Ref<qorkit::RefCounted> _currentCompleteableGameHolder;
    IVuvevidovCompletable* _currentCompleteableGame = nullptr;
    std::vector<qorkit::Ref<minigame::GameData>> _games;
    int _currentVuvevidovGame = BETWEEN;
    qorkit::Ref<qorkit::QORObject> _currentTarget;
    double _duration = 0;
    double _startTime = 0;
    bool _offerPlayMore = false;
    qorkit::Ref<kq3::world::galaxy::Starfield> _starfield;
    std::vector<qorkit::Ref<Star>> _starsToCollect;
    bool _hasStarsToCollect = false;
    bool _ending = false;
    qorkit::Ref<minigame::GameInstanceProperties> _pendingMinigame;

    VuvevidovWorld();
    ~VuvevidovWorld() override;
    using GalaxyWorldBase::init;
    void init(const std::vector<qorkit::Dynamic>& args);
    virtual void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<VuvevidovSettings>& settings);

    void setSettings(const VuvevidovSettings& settings);
    void randomiseGameOrder(std::vector<int>& games);

    // The sequence and the clock.
    int getGameForIndex(int i);
    void initialiseGame(int state);
    void initialiseLaunch();
    static bool gameUsesChaseControls(int state);
    void reset();
    bool getTimeIsUp() const;
    void initialiseNextGame();

    void added() override;
    void update(double dt) override;
    void ready() override;
    void exitActivated() override;
    void completed() override;
    void updateGame(double dt);
    void fixedUpdateGame(double dt);

    // Stars and the end of a stage.
    Star* getStar();
    void enableStarCollection() { _shipCollectsStars = true; }
    void disposeOfMinigame();
    void gpcPlanetQuit();
    static void disposeOfArray(Objects& objects);
    void objectBob(qorkit::QORObject& object, int i);
    void setPlayAreaBounds(const Rect* rect);

    // The robot.
    ScriptRef robotArrives(qorkit::QORObject& robot, qorkit::QORObject& ship, double x = DEFAULT_POSITION,
                           double y = DEFAULT_POSITION);
    static ScriptRef robotTalk(qorkit::QORObject& robot, const std::string& sound, const std::string& anim = "");
    ScriptRef robotGoesAway(qorkit::QORObject& robot, qorkit::QORObject& ship);
    void endIntro();
    ScriptRef initialiseWelcome();
    // The narration's asset path: the folder and the file name.
    static std::string narration(const std::string& file);
    // The next draw of the current random source, which tests seed.
    static double nextRandom();

    // Shared helpers.
    static Graphics getArrayOfGraphics(const std::vector<std::string>& names, const std::string& prefix = "",
                                       Graphics* into = nullptr);
    qorkit::Ref<qorkit::RefCounted> getMeteorGraphic(int index = -1);
    Objects generateCircleOfMeteors(int count, double x, double y, double radius, bool popSound);
    void layoutAndPopInCircleOfObjects(const Objects& objects, double x, double y, double radius, bool popSound,
                                       double delay = 0.1);
    Objects generateLineOfObjects(int count, double x, double y, double jitter, double spacing = 150);
    void addPlanet(const qorkit::Ref<qorkit::QORObject>& object);
    static void dotObjectsFromAToB(const Objects& objects, const Vector* a, const Vector* b, bool popIn);
    qorkit::QORObject* placeAatRandomB(qorkit::QORObject& a, const Objects& bs);
    static void objectPopIn(qorkit::QORObject& object, double delay = 0);
    static void aFaceB(qorkit::QORObject& a, double x);
    static qorkit::QORObject* moveAToBInSeconds(qorkit::QORObject* a, qorkit::QORObject* b, double seconds,
                                                qorkit::Func<void()> onComplete = nullptr);
    qorkit::QORObject* moveObjectToRandomObjectInSeconds(qorkit::QORObject& a, const Objects& targets,
                                                         qorkit::QORObject* exclude = nullptr,
                                                         qorkit::Func<void()> onComplete = nullptr);
    static double moveTowards(qorkit::QORObject* object, double x, double y, double step);
    static double distanceFromAToB(const qorkit::QORObject& a, const qorkit::QORObject& b);
    static bool inRange(const qorkit::QORObject& a, const qorkit::QORObject& b, double distance);
    static bool objectIsActive(const qorkit::QORObject* object, const Rect* rect = nullptr, double minAlpha = -1,
                               int excludedState = -1);
    static int getClosestActiveIndex(const Objects& objects, double x, double y, const Rect* rect = nullptr);
    static qorkit::Ref<Vector> positionOfTopObject(const Objects& objects);
    static int numberIndex(int number, int position);
    static int numberLength(int number);
    Stars getNStars(int n);
    static void updateCollectStar(Star& star, double progress, double delay, double x, double y,
                                  const Rect* rect = nullptr);
    void updateCollectAllStars(const Stars& stars, double progress, double x, double y, double spread = 0,
                               const Rect* rect = nullptr);
    void setPlayAreaBoundsToContainObjects(const Objects* objects, double marginX = 0, double marginY = 0);
    void setStarsToCollect(Stars stars);
    bool hasSpawnedStarToCollect() const;

    // The jump.
    ScriptRef initialiseJump();
    void updateJump(double dt);

    // Light streaks rushing down the screen while the ship races up (the jump, ludicrous speed).
    void addLightStreaks();
    // One update at `speed`: the ship shakes and points up, the streaks fall and re-enter above the top.
    void rideStreaks(double speed, double dt);
    // The ride is over: engines off, the ship still, the streaks gone, the starfield back.
    void endRide();

    // The game planets.
    ScriptRef initialiseGPCPlanets();
    void updateGPCPlanets(double dt);
    void fixedUpdateGPCPlanets(double dt);
    void gpcPlanetLanded();
    // The minigame starts on the update after the fade: never from inside the fade's own handler.
    void startPendingMinigame();
    void gpcPlanetComplete();
    Objects generateCircleOfGamePlanets(int count, bool popSound, double x, double y, double radius);
    void burst(const Objects& objects, double reach, int bubbleCount);

    // The party.
    ScriptRef initialiseParty();
    void updateParty(double dt);

    // The activities of the round.
    ScriptRef initialiseHideAndSeek();
    void updateHideAndSeek(double dt);
    void bounceHideAndSeekTargetMeteor();
    ScriptRef initialiseMusicPlanets();
    ScriptRef getNoteIntro(bool withTalk = true);
    int playNote(int number);
    void updateMusicPlanets(double dt);
    ScriptRef initialiseHerder();
    void updateHerder(double dt);
    ScriptRef initialiseCatch();
    void updateCatch(double dt);
    ScriptRef initialiseFootball();
    void updateFootball(double dt);
    void fixedUpdateFootball(double dt);
    ScriptRef initialisePirateRace();
    void updatePirateRace(double dt);
    void fixedUpdatePirateRace(double dt);
    ScriptRef initialiseAsteroidHunter();
    void updateAsteroidHunter(double dt);
    ScriptRef initialiseDuckMother();
    void updateDuckMother(double dt);
    void fixedUpdateDuckMother(double dt);
    ScriptRef initialiseTeleport();
    void updateTeleport(double dt);
    ScriptRef initialiseFollowMe();
    void updateFollowMe(double dt);
    void fixedUpdateFollowMe(double dt);
    ScriptRef initialiseLudicrousSpeed();
    void updateLudicrousSpeed(double dt);
};

}  // namespace kqcore::vuvevidov
