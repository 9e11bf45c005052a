// The world of the running games: the monster runs along an endless track built ahead of it, jumps
// gaps, collects stars and instructors that teach one GPC, and at each signposted junction is steered
// into the path of the taught GPC (jump the gap: upper path; let it drop: lower path). A right choice
// earns a loop full of stars and a new GPC; a wrong one is narrated and the same GPC is taught again.
// Three right choices complete the game. The monster's movement states and ground probe are in
// RunWorldBaseMovement.cpp.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/games/run/ITrackDelegate.h"
#include "qorkit/geom/QORLine.h"

#include <memory>
#include <vector>

namespace qorkit::support {
template <class T>
class QORRingPool;
}
namespace kqcore::phonics {
class BaseLearningData;
}
namespace kqcore::world {
class CameraController;
}

namespace kqcore::games::run {

class FSM;
class Instructor;
class SceneryLayer;
class Signpost;
class Track;

class RunWorldBase : public AdventureWorldBase, public ITrackDelegate {
public:
    using Item = qorkit::Ref<phonics::BaseLearningData>;

    static constexpr double COLLECTABLE_PICKUP_THRESHOLD_SQ = 3600;
    static constexpr double FLIP_FORCE = 3;
    static constexpr double JUMP_SPEED = 800;
    static constexpr double LEARNING_INTERVAL = 700;
    static constexpr double LOOP_RADIUS = 600;
    static constexpr double REWARD_RUN_SPEED = 1500;
    static constexpr double STANDARD_RUN_SPEED = 600;
    static constexpr double STAR_INTERVAL = 300;
    static constexpr int ADDITIONAL_INSTRUCTORS_TO_SHOW_BEFORE_JUNCTION = 2;
    static constexpr double INITIAL_FALL_HEIGHT = 100;
    static constexpr int INSTRUCTORS_REQUIRED = 1;
    static constexpr int LEARNING_SECTIONS_BEFORE_COMPLETE = 3;
    static constexpr int NODES_PER_TRACK = 40;
    static constexpr double GRAVITY_ACCELERATION = 1500;
    static constexpr double MONSTER_LINE_OFFSET_Y = -50;
    // The monster's rig is drawn about 70 points tall; the track and collectables are sized for one
    // about three times that.
    static constexpr double MONSTER_SCALE = 3;
    static constexpr const char* kClassName = "kqcore.games.run.RunWorldBase";
    static constexpr const char* MUSIC = "kqgames/assets/run/run.mp3";
    static constexpr const char* DEFAULT_INTRO_SIGN = "kqgames/assets/run/arrow.png";
    static constexpr const char* DEFAULT_INTRO_OBJECT = "kqgames/assets/run/flower-open.png";

    // Track section flags.
    static constexpr int32_t PLAIN = 0;
    static constexpr int32_t STARS = 1;
    static constexpr int32_t LEARNING = 2;
    static constexpr int32_t LOOP_END = 4;
    static constexpr int32_t JUNCTION_BRANCH = 16;

    RunWorldBase();
    ~RunWorldBase() override;

    int _currentNonTargetIndex = -1;
    int _currentTargetIndex = -1;
    int _instructorsCollected = 0;
    int _instructorsToCreateBeforeJunction = -1;  // -1: not armed
    int _learningSectionsComplete = 0;
    bool _needToAddIntroSection = true;
    bool _introFinished = false;
    std::string _narrIntroPath;
    std::string _narrWrongWayPath;
    Item _bottomPath;
    Item _currentLearningGoal;
    Item _topPath;  // set while a junction is pending
    qorkit::Ref<Track> _primaryTrack;
    qorkit::Ref<Track> _secondaryTrack;
    qorkit::Ref<qorkit::QORObject> _introObject;
    qorkit::Ref<qorkit::QORObject> _introSign;
    qorkit::Ref<qorkit::QORObject> _monster;
    qorkit::Ref<world::CameraController> _camera;
    qorkit::Ref<qorkit::support::QORRingPool<Instructor>> _instructors;
    TrackNode* _monsterLastTrackNode = nullptr;  // a node of one of _tracks
    GPCList _nonTargetGPCs;
    qorkit::Ref<Signpost> _signpost;
    qorkit::Ref<qorkit::support::QORRingPool<qorkit::QORObject>> _stars;
    std::vector<qorkit::Ref<Track>> _tracks;
    std::unique_ptr<FSM> _monsterFsm;
    std::vector<qorkit::Ref<SceneryLayer>> _scenery;  // updated after each frame's movement
    bool _intersectingTrack = false;
    qorkit::Ref<qorkit::geom::QORVector2D> _trackContact;
    double _monsterLineLength = 0;
    qorkit::geom::QORLine _monsterLine;
    double _monsterAccelerationY = 0;
    double _monsterVelocityX = 0;
    double _monsterVelocityY = 0;
    double _cameraOffsetY = 0;
    bool _jumpHeld = false;
    bool _canJump = true;

    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    void build(int32_t backgroundColour, const qorkit::Ref<qorkit::RefCounted>& trackAsset,
               const qorkit::Ref<qorkit::RefCounted>& postAsset, const qorkit::Ref<qorkit::RefCounted>& arrowAsset,
               const std::string& narrIntroPath, const std::string& narrWrongWayPath);
    void update(double dt) override;
    void ready() override;
    void buildTrack(const qorkit::geom::QORRect& rect);
    void playIntro();
    void selectNewTargetAndStartLearning();
    qorkit::Ref<phonics::GPCData> getNextTarget();
    qorkit::Ref<phonics::GPCData> getNextNonTarget();
    void beginLearningSection(const Item& item);
    void selectOptionsAndBuildJunction();
    void beginJunction(const Item& top, const Item& bottom);
    void buildRestOfJunction();
    void monsterEnteredTrackSection(Track& track, int32_t sectionIndex, int32_t attributes);
    // The item by value: it is usually one of the path fields, which the choice clears.
    void monsterChosePath(qorkit::QORObject* object, Item item, Track& track);
    virtual void enableMonsterControls();
    virtual void beginRewardLoop();
    virtual qorkit::Ref<Instructor> createInstructor();
    void beginJumpsSection();
    qorkit::Ref<qorkit::QORObject> getStar();
    qorkit::Ref<Instructor> getInstructor();
    void collideCollectables(qorkit::QORObject& monster);
    static bool collideCollectable(const qorkit::QORObject& object, const qorkit::geom::QORVector2D& point);
    Signpost& getSignpost(const Item& top, const Item& bottom);
    // A layer of `size` objects showing the picture, parked off the stage, added with addSceneryLayer.
    void addSceneryLayer(const std::string& picture, int size, double minSpacing, double maxSpacing,
                         double minScrollRatio, double maxScrollRatio, int zIndex, double visualScale);
    void addSceneryLayer(const qorkit::Ref<SceneryLayer>& layer);
    // An object showing the picture, added above the scene: a game's own intro pictures.
    qorkit::Ref<qorkit::QORObject> addIntroPicture(const std::string& picture);

    void startedTrackSection(Track& track, int32_t sectionIndex, const qorkit::geom::QORVector2D* start) override;
    void builtTrackSegment(Track& track, TrackNode& node, double sectionLength) override;
    void ranOutOfTrackSections(Track& track) override;

    // Movement (RunWorldBaseMovement.cpp).
    void intersectTestTrack(const qorkit::geom::QORVector2D& position, double length);
    void setMonsterLastTrackNode(TrackNode* node);

private:
    // Goals without a GPC to teach leave the game as cancelled once it has started.
    bool hasSomethingToTeach() const;
    std::unique_ptr<FSM> makeMonsterStates();
    void moveMonsterTo(const qorkit::geom::QORVector2D& point);
    void setMonsterRotation(double r);
    double monsterRotation() const;
    void playMonster(const char* animation);
    qorkit::Ref<qorkit::geom::QORVector2D> _loopPoint;  // re-used by the looping state
    qorkit::geom::QORRect _buildRect;
};

}  // namespace kqcore::games::run
