/*
 * Runs the course shared by the running games. build creates the monster, two tracks, object pools
 * and signpost, then queues the first learning section; each update extends the track, moves the
 * monster, probes the ground, runs the state machine and collects what the monster touches.
 * Collecting an instructor starts a countdown in getInstructor that ends in a junction. Entering a
 * branch makes that track the primary one and leads to a reward loop, the end of the game or
 * another try at the same item. init must run before build, because build reads the item lists and
 * intro pictures.
 */
#include "kqcore/games/run/RunWorldBase.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/games/run/FSM.h"
#include "kqcore/games/run/Instructor.h"
#include "kqcore/games/run/SceneryLayer.h"
#include "kqcore/games/run/Signpost.h"
#include "kqcore/games/run/Track.h"
#include "kqcore/games/run/TrackNode.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/physics/QORPhysicsWorld.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/IntMath.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::games::run {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::geom::QORVector2D;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<RunWorldBase>(RunWorldBase::kClassName,
                                                                  AdventureWorldBase::kClassName));

double random() { return qorkit::Random::current().next(); }

}  // namespace

// The constructor and destructor are defined here, where FSM is a complete type; the header merely
// declares it, and the unique_ptr member needs the full type to delete it.
RunWorldBase::RunWorldBase() = default;
RunWorldBase::~RunWorldBase() = default;

void RunWorldBase::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                        const Ref<minigame::AdventureProperties>& properties) {
    _trackContact = qorkit::make<QORVector2D>();
    _loopPoint = qorkit::make<QORVector2D>();
    AdventureWorldBase::init(save, goals, properties);
    // This list may come out empty, which the two getNext methods and hasSomethingToTeach allow
    // for.
    _nonTargetGPCs = Phonics::getSequenceFromSet(createNonTargetGPCSet(5, true, false), 20);
    setViewportToFitScreen();
    // These defaults are not added to the world here, whereas pictures made with addIntroPicture
    // are.
    _introSign = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(DEFAULT_INTRO_SIGN)));
    _introObject = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(DEFAULT_INTRO_OBJECT)));
    ui->set_progress(0);
    _monsterFsm = makeMonsterStates();
}

void RunWorldBase::build(int32_t backgroundColour, const Ref<qorkit::RefCounted>& trackAsset,
                         const Ref<qorkit::RefCounted>& postAsset, const Ref<qorkit::RefCounted>& arrowAsset,
                         const std::string& narrIntroPath, const std::string& narrWrongWayPath) {
    // -1 means keep the present background.
    if (backgroundColour != -1) set_backgroundColor(backgroundColour);
    _narrIntroPath = narrIntroPath;
    _narrWrongWayPath = narrWrongWayPath;

    _stars = qorkit::make<qorkit::support::QORRingPool<QORObject>>(30);
    _stars->initWithFactory([] {
        auto star = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(Content::starImagePath)));
        star->setScale(1.5);
        return star;
    });
    // The factory goes through the virtual createInstructor, so each game gets its own kind. With
    // five in the pool, a sixth request reuses one already placed.
    _instructors = qorkit::make<qorkit::support::QORRingPool<Instructor>>(5);
    _instructors->initWithFactory([this] { return createInstructor(); });

    _camera = qorkit::make<world::CameraController>(camera.get());
    _camera->setZoom(0.5);
    get_physics();

    auto visual = qorkit::make<monster::MonsterVisual>(_save ? _save->monster : nullptr, 6);
    // Named before its picture is added, so the picture's node takes the name.
    _monster = qorkit::make<QORObject>();
    _monster->name = "monster";
    _monster->addVisual(visual);
    if (_monster->visual) {
        // Anchoring at the bottom middle makes the object's position the point at the monster's
        // feet, which the ground probe and pickup tests work from.
        _monster->visual->setAnchor(0.5, 1);
        _monster->visual->setScale(MONSTER_SCALE, MONSTER_SCALE);
    }
    _monster->setPosition(350, 500);
    _monster->set_zIndex(10);
    add(_monster.get());

    for (int i = 0; i < 2; ++i) {
        const QORVector2D& at = _monster->get_position();
        // With the monster at (350, 500) both tracks start at (-50, 600), so it begins 100 above
        // the ground and drops onto it.
        Ref<Track> track = qorkit::make<Track>(at.x - 400, at.y + INITIAL_FALL_HEIGHT, NODES_PER_TRACK, trackAsset);
        track->delegate = this;
        _tracks.push_back(track);
    }
    _primaryTrack = _tracks[0];
    _secondaryTrack = _tracks[1];
    // The secondary track stays out of the world until a junction needs it, and buildTrack skips
    // it until then.
    add(_primaryTrack.get());

    _signpost = qorkit::make<Signpost>(postAsset, arrowAsset);
    add(_signpost.get());
    _signpost->setScale(1.5);
    _signpost->setPosition(-1000, -1000);

    // With both item lists empty, choosing an item would recurse without end, so no section is
    // started.
    if (!hasSomethingToTeach()) return;  // ready() ends the game
    playIntro();
    selectNewTargetAndStartLearning();
}

void RunWorldBase::ready() {
    AdventureWorldBase::ready();
    if (!hasSomethingToTeach()) {
        Log::warn("no GPCs to teach: the game ends");
        // On the first update: the game core is still making this world current.
        auto leave = qorkit::make<qorkit::QORScript>();
        leave->exec([this] { exitActivated(); });
        run(leave);
        // Leaves before the music starts, since the game is about to close.
        return;
    }
    playMusic(MUSIC);
}

// One filled list is enough, because each getNext method falls back on the other's list.
bool RunWorldBase::hasSomethingToTeach() const { return !_targetGPCs.empty() || !_nonTargetGPCs.empty(); }

void RunWorldBase::playIntro() {
    const QORVector2D& at = _monster->get_position();
    for (QORObject* o : {_introSign.get(), _introObject.get()}) {
        o->set_alpha(0);
        o->setPosition(at.x, at.y - 150);
    }
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(_narrIntroPath, 1).wait(-5);
    script->targetObject(_introObject).playSound(Audio::popSFX()).animate(0.2).alpha(1).end();
    script->wait(2);
    // Fades the object out while the sign fades in, over the same 0.2.
    script->playSound(Audio::popSFX()).animate(0.2).alpha(0).targetObject(_introSign).alpha(1).end();
    script->wait(2);
    script->targetObject(_introSign).alpha(0);
    script->exec([this] { _introFinished = true; });
    run(script);
}

void RunWorldBase::selectNewTargetAndStartLearning() {
    // The count rises with right choices alone, so sections 0 and 2 teach a target and section 1 a
    // review item. A wrong choice does not come through here and keeps its item.
    Ref<phonics::GPCData> item = _learningSectionsComplete % 2 == 1 ? getNextNonTarget() : getNextTarget();
    beginLearningSection(item);
}

// The goals hold at least one target and the review list at least one GPC; should either be empty,
// the other stands in for it.
Ref<phonics::GPCData> RunWorldBase::getNextTarget() {
    if (_targetGPCs.empty()) return getNextNonTarget();
    // The index starts at -1, so the first call gives item 0; with three items, index 2 moves to 3
    // and wraps to 0. Wrong options for junctions are drawn through the same index, so they use up
    // turns too.
    _currentTargetIndex = qorkit::imod(_currentTargetIndex + 1, static_cast<int>(_targetGPCs.size()));
    return _targetGPCs[static_cast<std::size_t>(_currentTargetIndex)];
}

Ref<phonics::GPCData> RunWorldBase::getNextNonTarget() {
    if (_nonTargetGPCs.empty()) return getNextTarget();
    _currentNonTargetIndex = qorkit::imod(_currentNonTargetIndex + 1, static_cast<int>(_nonTargetGPCs.size()));
    return _nonTargetGPCs[static_cast<std::size_t>(_currentNonTargetIndex)];
}

void RunWorldBase::beginLearningSection(const Item& item) {
    _currentLearningGoal = item;
    _instructorsCollected = 0;
    // Disarms the countdown left from the last junction, so the new section needs its own pickup
    // to arm it.
    _instructorsToCreateBeforeJunction = -1;
    _camera->setZoom(0.75, 1);
    // The section being left may be open-ended, and has to be closed before new ones can follow
    // it.
    _primaryTrack->endCurrentSection();
    // A plain lead-in of 800 comes before the first section and again after each wrong choice.
    if (_needToAddIntroSection) {
        _primaryTrack->addStraight(800);
        _needToAddIntroSection = false;
    }
    // Length -1 leaves the section open-ended: it goes on until beginJunction ends it.
    _primaryTrack->addStraight(-1, 0, LEARNING, 1000, 30);
}

void RunWorldBase::startedTrackSection(Track&, int32_t, const QORVector2D*) {}
void RunWorldBase::ranOutOfTrackSections(Track&) {}

// Fills the section with objects at even spacing, however long the new segment is. For stars 300
// apart, a length of 700 and a last object at 0, the first offset from the end is 300 - 700 =
// -400, which is 300 along; the next is at 600, and the 100 left is too short for another. The
// loop relies on addObjectToEnd moving lastObjectAddedAt on.
void RunWorldBase::builtTrackSegment(Track& track, TrackNode& node, double sectionLength) {
    double spacing = 0, offset = 0;
    bool stars = false;
    if (node.attributes & STARS) {
        stars = true;
        spacing = STAR_INTERVAL;
        offset = -30;
    } else if (node.attributes & LEARNING) {
        spacing = LEARNING_INTERVAL;
    } else {
        return;
    }
    while (sectionLength - track.lastObjectAddedAt >= spacing) {
        // getInstructor may queue the junction on the primary track from inside this loop.
        Ref<QORObject> object = stars ? getStar() : Ref<QORObject>(getInstructor());
        track.addObjectToEnd(object, true, spacing - (sectionLength - track.lastObjectAddedAt), offset);
    }
}

Ref<Instructor> RunWorldBase::getInstructor() {
    if (_instructorsToCreateBeforeJunction >= 0) {
        // Armed at 2, the first call lowers the count to 1 and the second builds the junction;
        // armed at 1 or 0, the next call builds it.
        const int before = _instructorsToCreateBeforeJunction--;
        if (before == 0 || before == 1) selectOptionsAndBuildJunction();
    }
    Ref<Instructor> instructor = _instructors->getNext();
    // A pooled instructor may have been activated before, so it is reset before it takes the
    // current item.
    instructor->reset();
    instructor->data = _currentLearningGoal;
    return instructor;
}

Ref<Instructor> RunWorldBase::createInstructor() { return qorkit::make<Instructor>(nullptr); }

Ref<QORObject> RunWorldBase::getStar() {
    Ref<QORObject> star = _stars->getNext();
    // Parked out of view first, so that a reused star does not show at its old place before the
    // track positions it.
    star->setPosition(-1000, -1000);
    if (!star->world) add(star.get());
    return star;
}

bool RunWorldBase::collideCollectable(const QORObject& object, const QORVector2D& point) {
    // Compares squares to avoid a root: 3600 is 60 squared, so a star 59 away is taken and one
    // exactly 60 away is not.
    return QORVector2D::distanceSq(object.get_position(), point) < COLLECTABLE_PICKUP_THRESHOLD_SQ;
}

void RunWorldBase::collideCollectables(QORObject& monster) {
    const QORVector2D& at = monster.get_position();
    for (const Ref<QORObject>& star : *_stars) {
        if (!star->world || !collideCollectable(*star, at)) continue;
        Audio::good();
        star->setPosition(-1000, -1000);
        // Without a save the star still sounds and vanishes, but nothing is counted.
        if (_save) {
            _save->set_stars(_save->stars + 1);
            ui->setStarCount(_save->stars);
        }
        star->kill();
    }
    for (const Ref<Instructor>& instructor : *_instructors) {
        // Skips instructors already used and those 100 or more behind the monster before making
        // the hit test.
        if (instructor->activated || instructor->get_position().x <= at.x - 100 || !instructor->hitTest(at)) continue;
        instructor->activate(&monster);
        const int n = _instructorsCollected++;
        // The collected count passes the required number once per section, so later pickups do not
        // arm the countdown again.
        if (_instructorsToCreateBeforeJunction == -1 && n + 1 == INSTRUCTORS_REQUIRED) {
            const double x = instructor->get_position().x;
            const int ahead = static_cast<int>(std::count_if(_instructors->begin(), _instructors->end(),
                                                             [x](const Ref<Instructor>& o) { return o->get_position().x > x; }));
            // Instructors already placed ahead count towards the two extra ones: with one ahead
            // this gives 2 - 1 = 1.
            _instructorsToCreateBeforeJunction = ADDITIONAL_INSTRUCTORS_TO_SHOW_BEFORE_JUNCTION - ahead;
        }
    }
}

void RunWorldBase::selectOptionsAndBuildJunction() {
    const auto* goal = dynamic_cast<const phonics::GPCData*>(_currentLearningGoal.get());
    // Matches by object identity. The wrong option then comes from the opposite list, unless that
    // list is empty and the getter falls back.
    const bool isTarget = std::any_of(_targetGPCs.begin(), _targetGPCs.end(),
                                      [goal](const Ref<phonics::GPCData>& g) { return g.get() == goal; });
    Item wrong = isTarget ? getNextNonTarget() : getNextTarget();
    if (random() > 0.5) beginJunction(wrong, _currentLearningGoal);
    else beginJunction(_currentLearningGoal, wrong);
}

Signpost& RunWorldBase::getSignpost(const Item& top, const Item& bottom) {
    _signpost->set_top(top);
    _signpost->set_bottom(bottom);
    return *_signpost;
}

void RunWorldBase::beginJunction(const Item& top, const Item& bottom) {
    // A set top path marks the junction as pending; monsterEnteredTrackSection tests it.
    _topPath = top;
    _bottomPath = bottom;
    _camera->setZoom(0.5, 1);
    _primaryTrack->endCurrentSection();
    _primaryTrack->addStraight(500, -0.3);
    getSignpost(top, bottom);
    _primaryTrack->addObjectAt(_signpost, 0, 0);
    _primaryTrack->addStraight(500, 0);
    // The branches must start where the track ends, and that point is known once the sections
    // queued above are built, so the rest waits for this callback.
    _primaryTrack->addCallback([this] { buildRestOfJunction(); });
}

void RunWorldBase::buildRestOfJunction() {
    // An earlier junction may have faded this track to 0.
    _secondaryTrack->set_alpha(1);
    if (!_secondaryTrack->world) add(_secondaryTrack.get());
    const QORVector2D& end = _primaryTrack->get_end();
    _secondaryTrack->reset(end.x, end.y);
    // y grows downwards, so this drops 300 straight down and then slopes on down, while the
    // primary track has a gap of 400 and then climbs. Clearing the gap leads to the upper path,
    // falling to the lower.
    _secondaryTrack->addStraight(300, std::numbers::pi / 2);
    _secondaryTrack->addStraight(-1, 0.3, JUNCTION_BRANCH);
    _primaryTrack->addGap(400, 0);
    _primaryTrack->addStraight(-1, -0.3, JUNCTION_BRANCH);
}

void RunWorldBase::monsterEnteredTrackSection(Track& track, int32_t, int32_t attributes) {
    // Once a path is chosen _topPath is null, so further branch sections are not taken as a second
    // choice.
    if ((attributes & JUNCTION_BRANCH) && _topPath) {
        monsterChosePath(nullptr, &track == _primaryTrack.get() ? _topPath : _bottomPath, track);
    } else if (attributes & LOOP_END) {
        _monsterFsm->goTo("RUNNING");
        // The loop is over: controls (and the balloon game's plain board) come back.
        enableMonsterControls();
        // Jumps are queued ahead of the new learning section, and from difficulty 1 up.
        if (_difficulty >= 1) beginJumpsSection();
        selectNewTargetAndStartLearning();
    }
}

void RunWorldBase::monsterChosePath(QORObject*, Item item, Track& track) {
    // The chosen track becomes the primary one, so everything queued from here on extends the path
    // the monster is on.
    if (&track != _primaryTrack.get()) std::swap(_primaryTrack, _secondaryTrack);
    Ref<Track> faded = _secondaryTrack;
    qorkit::QORObjectAnim(faded->animate(0.5)).alpha(0).end([this, faded] {
        // A later junction may have brought it back meanwhile.
        if (faded != _primaryTrack && faded->world) remove(faded.get());
    });
    if (!_topPath) return;
    _bottomPath = nullptr;
    _topPath = nullptr;
    // Compares object identity, so the item must be the very one put on the path by beginJunction.
    const bool correct = item == _currentLearningGoal;
    if (auto gpc = qorkit::cast<phonics::GPCData>(_currentLearningGoal); gpc && _save) _save->attemptedGPC(gpc, correct);
    if (correct) {
        ++_learningSectionsComplete;
        // With three sections needed, the first right choice shows a third of the bar.
        ui->set_progress(static_cast<double>(_learningSectionsComplete) / LEARNING_SECTIONS_BEFORE_COMPLETE);
        if (_learningSectionsComplete < LEARNING_SECTIONS_BEFORE_COMPLETE) {
            Audio::cheer();
            // The loop is queued before the state machine is switched to looping.
            beginRewardLoop();
            _monsterFsm->goTo("LOOPING");
        } else {
            complete = true;
            // With a game and a save, completed waits for the congratulations to finish; otherwise
            // it runs at once.
            if (_kqGame && _save) _kqGame->presentCongratulations(_save->monster, [this] { completed(); });
            else completed();
        }
        return;
    }
    _needToAddIntroSection = true;
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(_narrWrongWayPath).wait(0).playSound(_narrIntroPath).wait(0);
    run(script);
    beginLearningSection(_currentLearningGoal);
}

void RunWorldBase::beginRewardLoop() {
    _camera->setZoom(0.75, 0.5);
    _primaryTrack->endCurrentSection();
    // A full circle of radius 600 is about 3770 long, enough for 12 stars at 300 apart and well
    // within the pool of 30.
    _primaryTrack->addCircle(LOOP_RADIUS, STARS);
    _primaryTrack->addStraight(200);
    // Open-ended, and its flag is what brings back running and the next item when the monster
    // enters it.
    _primaryTrack->addStraight(-1, 0, LOOP_END);
}

void RunWorldBase::beginJumpsSection() {
    _primaryTrack->endCurrentSection();
    for (int i = 0; i < 5; ++i) {
        const double r = random();
        // r from 0 to 1 gives a slope from 0.1 down to -0.1. The gap's height change uses a fresh
        // value: 0.25 gives 50 - 100 = -50.
        _primaryTrack->addStraight(800, 0.1 - 0.2 * r);
        _primaryTrack->addObjectAt(getStar(), 100, -200);
        _primaryTrack->addGap(200, std::trunc(200 * random() - 100));
    }
}

// A hook for games that change something during the loop; nothing needs restoring here.
void RunWorldBase::enableMonsterControls() {}

void RunWorldBase::addSceneryLayer(const std::string& picture, int size, double minSpacing, double maxSpacing,
                                   double minScrollRatio, double maxScrollRatio, int zIndex, double visualScale) {
    auto layer = qorkit::make<SceneryLayer>(size, minSpacing, maxSpacing, minScrollRatio, maxScrollRatio);
    const Ref<qorkit::RefCounted> graphic = QORAssets::getGraphic(picture);
    // The factory captures this function's locals by reference, so it must not be called after the
    // function returns.
    layer->initWithFactory([&] {
        auto object = qorkit::make<QORObject>(graphic);
        object->setPosition(-1000, -1000);
        object->set_zIndex(zIndex);
        if (object->visual) object->visual->setScale(visualScale, visualScale);
        return object;
    });
    addSceneryLayer(layer);
}

void RunWorldBase::addSceneryLayer(const Ref<SceneryLayer>& layer) {
    addMany(*layer);
    // update goes through this list each frame; a layer added to the world alone would not be
    // updated there.
    _scenery.push_back(layer);
}

Ref<QORObject> RunWorldBase::addIntroPicture(const std::string& picture) {
    auto object = qorkit::make<QORObject>(QORAssets::getGraphic(picture));
    add(object.get());
    object->set_zIndex(9999);
    return object;
}

void RunWorldBase::buildTrack(const qorkit::geom::QORRect& rect) {
    // _tracks keeps its order while the primary and secondary roles swap, so both are reached
    // whichever is which.
    for (const Ref<Track>& track : _tracks)
        if (track->world) track->buildForViewRect(&rect);
}

void RunWorldBase::update(double dt) {
    AdventureWorldBase::update(dt);
    if (!_monsterFsm || !_monster) return;
    // Shifted by 50 and widened by 100, a view from 0 to 1000 becomes 50 to 1150, so track is laid
    // 150 beyond the right edge before it scrolls in.
    _buildRect = camera->get_worldViewportBounds();
    _buildRect.x += 50;
    _buildRect.width += 100;
    buildTrack(_buildRect);

    const bool down = qorkit::input::QORInput::pointer()->get_down();
    // The pointer has to be released before another jump is allowed, so holding it down does not
    // repeat the jump.
    if (!_canJump && !down) _canJump = true;
    _jumpHeld = down;

    // Velocity changes before position: from rest, an acceleration of 1500 over 0.02 gives a speed
    // of 30 and a move of 0.6 in the same frame.
    _monsterVelocityY += _monsterAccelerationY * dt;
    _monster->setPosition(_monster->get_position().x + _monsterVelocityX * dt,
                          _monster->get_position().y + _monsterVelocityY * dt);
    // Probing after the move and before the state machine lets the states act on this frame's
    // ground contact.
    intersectTestTrack(_monster->get_position(), _monsterLineLength);
    _monsterFsm->update(dt);
    collideCollectables(*_monster);

    const QORVector2D& c = _camera->get_position();
    const double cy = c.y;
    // The camera stays 150 ahead in x, but closes just a time-scaled share of the distance in y,
    // which softens jumps and drops.
    _camera->set_position(QORVector2D(_monster->get_position().x + 150,
                                      cy + (_monster->get_position().y + _cameraOffsetY - cy) *
                                               utils::StepScale::fraction(0.1, dt)));
    _camera->update(dt);
    // Runs after the camera has moved, so the layers are laid out for this frame's view.
    for (const Ref<SceneryLayer>& layer : _scenery) layer->updateForRect(camera->get_worldViewportBounds());
}

}  // namespace kqcore::games::run
