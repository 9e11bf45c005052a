/*
 * Runs a herding game in rounds: the monster startles grazing animals, they follow a point ahead
 * of it, and the round ends when the whole herd sits in the goal of the asked GPC. init() measures
 * the field and calls build(); ready() places the herd and plays the intro, which starts the first
 * round. startRound() lays out goals and fences and opens play once the announcement ends;
 * update() then steers the animals until _enterGoal() has counted them all. roundComplete() leads
 * to the next round or the outro. Derived games fill the fields and the create hooks.
 */
#include "kqcore/games/herd/HerdWorldBase.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/games/herd/HerdAnimal.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/UIController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/physics/QORCollisionDetection.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/tween/QOREasing.h"

#include <algorithm>
#include <cmath>

namespace kqcore::games::herd {

using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;
using qorkit::helpers::QORArrayUtils;

namespace {
double random() { return qorkit::Random::current().next(); }
// Behind the herd, the monster and the goals.
constexpr int kBackgroundDepth = -1000000;
// Where an animal that has come in through a goal's opening stops walking on: near the middle.
constexpr double kGoalMiddleStop = 10;
// A herded animal this close below a goal's opening walks in: the point ahead of a monster that
// stopped below the opening would otherwise hold the herd at the line.
constexpr double kOpeningPull = 50;
// A goal without a picture counts as size zero, so its fence folds up into a point.
double goalSize(const QORObject& goal, bool width) {
    return goal.visual ? (width ? goal.visual->get_width() : goal.visual->get_height()) : 0.0;
}
}  // namespace

HerdWorldBase::HerdWorldBase() = default;
HerdWorldBase::~HerdWorldBase() = default;

// The order matters: the viewport is fitted before its size is read, and build() comes last
// because it places the monster at the start position worked out here.
void HerdWorldBase::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                         const Ref<minigame::AdventureProperties>& properties) {
    AdventureWorldBase::init(save, goals, properties);
    _collisions = std::make_unique<qorkit::physics::QORCollisionDetection>();
    _collisions->padding = 0;
    setViewportToFitScreen();
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    // A field of 800 by 600 centred in the view: a viewport of 1024 by 768 puts its corner at 112,
    // 84 and the monster's start at 512, 474.
    _playAreaBounds = QORRect((w - 800) / 2, (h - 600) / 2, 800, 600);
    // Pairs of x and y, ending on the first corner again so that the outline is closed.
    _walls = {0, 0, w, 0, w, h, 0, h, 0, 0};
    _monsterStartPosition.set(_playAreaBounds.x + 0.5 * _playAreaBounds.width,
                              _playAreaBounds.y + 0.65 * _playAreaBounds.height);
    _otherGPCsPriority = Phonics::getGPCSetFromSet(&_otherGPCsPriority, 4, false, &_targetGPCs);
    _onlyUseTargetAsGoal = goals && goals->onlyUseTargetAsGoal;
    build();
    ui->set_progress(0);
}

void HerdWorldBase::dispose() {
    _monsterController.reset();
    AdventureWorldBase::dispose();
}

void HerdWorldBase::build() {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    // The create hooks return null here, and build() copes with that: no background is added, and
    // the first missing animal ends the herd.
    if (Ref<QORObject> background = createBackground()) {
        background->setPosition(w / 2, h / 2);
        background->set_zIndex(kBackgroundDepth);
        add(background.get());
    }
    _monster = qorkit::make<monster::Monster>(_save ? _save->monster : nullptr);
    _monster->set_facing(4);
    _monsterController = qorkit::make<world::MonsterController>(_monster);
    // Herding is steered by a held finger; letting go is how the child stops the monster short of
    // a herd she would scatter.
    _monsterController->walksOnAfterLift = false;
    add(_monster.get());
    _monster->setPosition(_monsterStartPosition.x, _monsterStartPosition.y);
    for (int i = 0; i < _animalCount; ++i) {
        Ref<HerdAnimal> animal = createAnimal();
        if (!animal) break;
        // Parked outside the view until spawnAnimals() gives each animal its place.
        animal->setPosition(-100, -100);
        if (random() < 0.5) animal->set_flipHorizontal(true);
        add(animal.get());
        _animals.push_back(animal);
        animal->set_state(HerdAnimal::STATE_GRAZING);
    }
}

Ref<HerdAnimal> HerdWorldBase::createAnimal() { return nullptr; }
Ref<QORObject> HerdWorldBase::createBackground() { return nullptr; }
Ref<QORObject> HerdWorldBase::createGoal(const Ref<phonics::GPCData>&) { return nullptr; }

// Builds a goal from _penAsset with the GPC's grapheme as a child object, so the label moves,
// fades and scales with the goal. Without a GPC the label gets no text.
Ref<QORObject> HerdWorldBase::makeGoal(const Ref<phonics::GPCData>& gpc, const Ref<qorkit::geom::IQORShape>& shape,
                                       double labelX, double labelY, int labelColor) {
    auto goal = qorkit::make<QORObject>(_penAsset);
    if (goal->visual) goal->visual->set_anchor(9);
    goal->shape = shape;
    auto label = qorkit::make<QORObject>();
    auto text = qorkit::make<qorkit::text::QORTextVisual>();
    text->set_font(Content::readableFontVector());
    text->set_textSize(100);
    text->set_textColor(labelColor);
    text->set_text(gpc ? std::optional<std::string>(gpc->grapheme) : std::nullopt);
    text->set_anchor(9);
    label->addComponent(text.get());
    label->setPosition(labelX, labelY);
    goal->addObject(label.get());
    return goal;
}

void HerdWorldBase::ready() {
    AdventureWorldBase::ready();
    // The animals are placed before playIntro() hides them, so they later appear where they stand.
    spawnAnimals();
    if (_music) playMusic(*_music);
    playIntro();
}

// Writes into the given point and returns that same point. It tries up to ten times for a spot
// more than 100 from the one to avoid and keeps the last try even if that is too near, so it
// always ends.
QORVector2D& HerdWorldBase::getSafeSpawnPoint(QORVector2D& point, const QORVector2D& avoid) {
    const QORRect& area = _playAreaBounds;
    for (int i = 0; i < 10; ++i) {
        point.set(area.x + 100 + random() * (area.width - 200), area.height - 150 + 50 * random());
        if (QORVector2D::distance(point, avoid) > 100) break;
    }
    return point;
}

void HerdWorldBase::spawnAnimals() {
    QORVector2D at;
    for (const Ref<HerdAnimal>& animal : _animals) {
        getSafeSpawnPoint(at, _monster->get_position());
        animal->setPosition(at.x, at.y);
    }
}

void HerdWorldBase::playIntro() {
    // Hidden until the script below pops them in one after another; the first round starts when
    // that script has finished.
    for (const Ref<HerdAnimal>& animal : _animals) animal->set_alpha(0);
    dropMonster(_monster.get(), [this] {
        auto script = qorkit::make<QORScript>();
        script->wait(1).exec([this] {
            _cameraController->setZoom(1.5, 1);
            _monster->set_facing(3);
        });
        script->wait(1).exec([this] { _monster->set_facing(5); });
        script->wait(0.5).exec([this] { _cameraController->setZoom(1, 0.5); });
        if (_narrEscaped) script->playSound(*_narrEscaped).wait(-3);
        for (const Ref<HerdAnimal>& animal : _animals)
            script->targetObject(animal).alpha(1).playSound(Audio::popSFX()).playAnim("startled").wait(0.1);
        script->wait(2);
        run(script, [this] { startRandomRound(2, true); });
    });
}

// Picks a target and up to optionCount - 1 distractors and decides which one to ask for. With an
// option count of 2, two goals stand on the field, or one when there is no distractor.
void HerdWorldBase::startRandomRound(int optionCount, bool animate) {
    if (_targetGPCs.empty()) {
        // Nothing to ask for: the game leaves as cancelled.
        Log::warn("no target GPC to herd for: the game ends");
        exitActivated();
        return;
    }
    const Ref<phonics::GPCData> target = QORArrayUtils::random(_targetGPCs);
    QORArrayUtils::shuffle(_otherGPCsPriority);
    const GPCList targetOnly{target};
    GPCList options = Phonics::getGPCSetFromSet(&_otherGPCsPriority, optionCount - 1, false, &targetOnly);
    // With no distractor to ask for, the second round asks for the target in its single goal.
    Ref<phonics::GPCData> asked = target;
    // Every second round asks for a distractor: the first round, with 0 complete, asks for the
    // target and the next, with 1 complete, for another option. The pick is made before the target
    // joins the list, so it can't be the target's own entry.
    if (_roundsComplete % 2 == 1 && !_onlyUseTargetAsGoal && !options.empty()) asked = QORArrayUtils::random(options);
    options.push_back(target);
    QORArrayUtils::shuffle(options);
    startRound(options, asked, animate);
}

void HerdWorldBase::startRound(const GPCList& options, const Ref<phonics::GPCData>& correct, bool animate) {
    // Kept in a field because updateGameplay() plays it again as a hint.
    _currentAnnounceScript = qorkit::make<QORScript>();
    if (_narrPutInGoal) _currentAnnounceScript->playSound(*_narrPutInGoal).wait(0);
    if (correct) _currentAnnounceScript->playSound(correct->get_sound()).wait(0);
    if (_narrGoalType) _currentAnnounceScript->playSound(*_narrGoalType);
    _currentOptions = options;
    _correct = correct;
    spawnGoals(options, animate);
    // Play opens in the callback, so the herd can't be driven while the question is being asked.
    run(_currentAnnounceScript, [this] { roundIntroComplete(); });
}

void HerdWorldBase::roundIntroComplete() { set_state(STATE_HERDING); }

// Replaces the goals and works out two sets of lines from them: the fence around the pens, and the
// openings. Both are emptied before the first early return, so no line of an earlier round stays
// behind.
void HerdWorldBase::spawnGoals(const GPCList& options, bool animate) {
    // Lets gpcAttempt() record one result for the new round.
    _registeredGPCAttempt = false;
    // A goal may already have been removed at the end of its fade-out, hence the check of its
    // world.
    for (const Ref<QORObject>& goal : _goals)
        if (goal->world == this) remove(goal.get());
    _goals.clear();
    _goalWalls.clear();
    _goalEntranceWalls.clear();
    const double n = static_cast<double>(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        Ref<QORObject> goal = createGoal(options[i]);
        if (!goal) return;
        // Spaces the goals evenly with room at both ends: two goals in a width of 800 stand about
        // 267 and 533 from the left edge.
        goal->setPosition(_playAreaBounds.x + _playAreaBounds.width * (static_cast<double>(i) + 1) / (n + 1), _goalSpawnY);
        // Ties the goal to its GPC: _enterGoal() looks the index up in _currentOptions, so the two
        // lists must keep the same order.
        goal->index = static_cast<int>(i);
        add(goal.get());
        _goals.push_back(goal);
    }
    if (_goals.empty()) return;
    // The bottom edge of the first goal, used for all of them: a centre at 280 and a height of 100
    // give 330.
    const double b = _goals.front()->get_position().y + goalSize(*_goals.front(), false) / 2;
    _goalWalls = {0, b};
    for (const Ref<QORObject>& goal : _goals) {
        const double w = goalSize(*goal, true), h = goalSize(*goal, false), left = goal->get_position().x - w / 2;
        // The line runs along the bottom edge, up, across and down around each pen, leaving its
        // lower side open. That side goes into the entrance lines instead.
        _goalWalls.insert(_goalWalls.end(), {left, b, left, b - h, left + w, b - h, left + w, b});
        _goalEntranceWalls.insert(_goalEntranceWalls.end(), {left, b, left + w, b});
    }
    _goalWalls.insert(_goalWalls.end(), {camera->viewportWidth, b});
    if (!animate) return;
    // The fences were measured above at full size, so shrinking the goals for their entrance
    // doesn't change them.
    for (std::size_t i = 0; i < _goals.size(); ++i) {
        QORObject& goal = *_goals[i];
        goal.set_alpha(0);
        goal.setScale(0.5);
        qorkit::QORObjectAnim(goal.animate(0.5, 0.3 * static_cast<double>(i), qorkit::tween::QOREasing::bounceEaseOut))
            .alpha(1)
            .scale(1, 1)
            .end();
    }
}

void HerdWorldBase::update(double dt) {
    AdventureWorldBase::update(dt);
    // There is nothing to steer before build() has made the controllers.
    if (!_cameraController) return;
    // Comes before the pointer is converted, so that the conversion uses this frame's camera.
    _cameraController->update(dt);
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    // The camera zooms and pans between rounds: the monster walks to where the pointer is in the world.
    QORVector2D at;
    camera->viewportToWorld(*pointer->position, at);
    // A held pointer counts only while herding, so holding a finger down doesn't drive the monster
    // between rounds.
    _monsterController->update(nullptr, at, pointer->get_justDown(), pointer->get_down() && state == STATE_HERDING,
                               nullptr, std::hypot(pointer->delta->x, pointer->delta->y));
    if (state == STATE_HERDING && !complete) {
        updateGameplay(dt);
    } else if (state == STATE_BETWEEN_ROUNDS) {
        // updateGameplay() doesn't run between rounds, so animals that reach their waypoint are
        // settled here.
        for (const Ref<HerdAnimal>& animal : _animals)
            if (animal->state == HerdAnimal::STATE_FLEEING && !animal->get_chasingWaypoint()) animalIdle(*animal);
    }
}

// One frame of play: the hint, the chase point, the monster against the fences, then the animals.
// Contacts are gathered first and resolved together at the end.
void HerdWorldBase::updateGameplay(double dt) {
    _timeSinceSuccessSound += dt;
    // Zero means no mistake is waiting. The announcement is repeated HINT_DELAY after the first
    // one, unless an animal has entered the right goal meanwhile, and the next mistake starts the
    // clock again.
    if (_firstMistakeTime > 0 && timeAlive - _firstMistakeTime > HINT_DELAY) {
        run(_currentAnnounceScript);
        _firstMistakeTime = 0;
    }
    const QORVector2D& v = _monster->motor->get_velocity();
    const double speed = std::hypot(v.x, v.y);
    // A standing monster has no direction and would cause a division by zero, so the herd keeps
    // the last point. A velocity of 30, 40 has speed 50 and puts the point 0.6 of the lead across
    // and 0.8 down.
    if (speed > 0) {
        const QORVector2D& m = _monster->get_position();
        _animalChasePoint.set(m.x + v.x / speed * CHASE_POINT_LEAD, m.y + v.y / speed * CHASE_POINT_LEAD);
    }
    // The monster is also stopped by the entrance lines, which the animals are never tested
    // against: they can enter a pen and it can't.
    for (const Points* lines : {&_goalWalls, &_goalEntranceWalls, &_walls}) _collisions->circleLines(*_monster, 30, *lines);
    for (std::size_t i = 0; i < _animals.size(); ++i) _updateAnimal(*_animals[i], i);
    _collisions->resolve(100);
    // Animals pressed together against the field's edge can be pushed past it: back into view.
    for (const Ref<HerdAnimal>& animal : _animals) _keepInView(*animal);
}

// Handles one animal by its state. Only herded ones collide with each other and with the fences,
// so a fleeing animal can run straight out of a pen. One sitting in its goal is merely kept in
// view.
void HerdWorldBase::_updateAnimal(HerdAnimal& animal, std::size_t index) {
    switch (animal.state) {
        case HerdAnimal::STATE_FLEEING:
            if (!animal.get_chasingWaypoint()) animalIdle(animal);
            break;
        case HerdAnimal::STATE_HERDED:
            // One that has come in through an opening, or stands at one, walks on to the goal's
            // middle: the point ahead of the monster, which stays outside, may hold it by a fence.
            if (const QORObject* walling = _goalWalling(animal.get_position(), kOpeningPull))
                animal.chase(walling->get_position(), 1000, kGoalMiddleStop);
            else animal.chase(_animalChasePoint, 1000, 80);
            // Starting after the animal's own index tests each pair once.
            for (std::size_t j = index + 1; j < _animals.size(); ++j)
                if (_animals[j]->state == HerdAnimal::STATE_HERDED)
                    _collisions->circleCircle(animal, 20, 1, *_animals[j], 20, 1);
            _collisions->circleLines(animal, 20, _walls);
            _collisions->circleLines(animal, 20, _goalWalls);
            for (const Ref<QORObject>& goal : _goals)
                if (goal->hitTest(animal.get_position())) {
                    // Entering ends the herded state, by sitting down or fleeing, so the search
                    // stops at this goal.
                    _enterGoal(animal, *goal);
                    break;
                }
            break;
        case HerdAnimal::STATE_GRAZING:
            // Coming this close is what joins an animal to the herd; it stays herded until it
            // enters a goal.
            if (QORVector2D::distance(animal.get_position(), _monster->get_position()) < STARTLE_DISTANCE) {
                animal.play("startleandrun");
                animal.set_state(HerdAnimal::STATE_HERDED);
                Audio::pop();
                playAnimalNoise();
            }
            break;
        default:
            break;
    }
    constrainPointToRect(_animalChasePoint, camera->get_worldViewportBounds());
    _keepInView(animal);
}

void HerdWorldBase::_keepInView(HerdAnimal& animal) {
    QORVector2D at(animal.get_position().x, animal.get_position().y);
    constrainPointToRect(at, camera->get_worldViewportBounds());
    animal.setPosition(at.x, at.y);
}

// Returns the goal whose pen holds the point, or whose opening lies less than the given distance
// above it. With the opening at 330 and a distance of 50, a point at height 360 between the pen's
// sides counts and one at 380 doesn't.
QORObject* HerdWorldBase::_goalWalling(const QORVector2D& point, double below) const {
    // The second number of the entrance lines is the height shared by all openings; with no goals
    // there is none to read.
    if (_goalEntranceWalls.size() < 2 || point.y >= _goalEntranceWalls[1] + below) return nullptr;
    for (const Ref<QORObject>& goal : _goals) {
        const double halfWidth = goalSize(*goal, true) / 2, x = goal->get_position().x;
        if (point.x > x - halfWidth && point.x < x + halfWidth &&
            point.y > _goalEntranceWalls[1] - goalSize(*goal, false))
            return goal.get();
    }
    return nullptr;
}

void HerdWorldBase::_enterGoal(HerdAnimal& animal, QORObject& goal) {
    const auto i = static_cast<std::size_t>(goal.index);
    if (i >= _currentOptions.size()) return;
    // A wrong goal counts against the GPC that was asked for, not the one on the goal. The animal
    // flees from the monster, and only the first open mistake sets the hint clock.
    if (_currentOptions[i] != _correct) {
        gpcAttempt(_correct, false);
        animalFlee(animal, _monster->get_position());
        if (_firstMistakeTime == 0) _firstMistakeTime = timeAlive;
        return;
    }
    gpcAttempt(_correct, true);
    // Animals that arrive within 0.2 seconds of the last sound stay silent, so a herd pouring in
    // doesn't stack it up.
    if (_timeSinceSuccessSound > 0.2) {
        Audio::good();
        _timeSinceSuccessSound = 0;
    }
    animal.play("sit");
    // Leaving the herded state keeps the animal from being counted a second time on the next
    // frame.
    animal.set_state(HerdAnimal::STATE_IN_GOAL);
    animal.stop();
    ++_collectedAnimals;
    _setProgress(static_cast<double>(_collectedAnimals) / static_cast<double>(_animals.size()));
    _firstMistakeTime = 0;
    if (_collectedAnimals >= static_cast<int>(_animals.size())) roundComplete();
}

// The share is how much of the present round is done: with one of three rounds complete and half
// the herd in, it shows (1 + 0.5) / 3, or 0.5.
void HerdWorldBase::_setProgress(double roundShare) {
    const double rounds = _roundsRequired < 1 ? 3 : _roundsRequired;
    ui->set_progress((_roundsComplete + roundShare) / rounds);
}

void HerdWorldBase::gpcAttempt(const Ref<phonics::GPCData>& gpc, bool success) {
    // The first attempt decides the round: after a wrong goal, the right ones that follow aren't
    // recorded. spawnGoals() clears the flag.
    if (_registeredGPCAttempt || !gpc) return;
    _registeredGPCAttempt = true;
    if (_save) _save->attemptedGPC(gpc, success);
}

// Used after a wrong goal and also to send the herd out between rounds. Writing the waypoint
// starts the run, because HerdAnimal::update() chases it for as long as it is set.
void HerdWorldBase::animalFlee(HerdAnimal& animal, const QORVector2D& from) {
    animal.set_state(HerdAnimal::STATE_FLEEING);
    animal.play("startleandrun");
    getSafeSpawnPoint(animal.waypoint, from);
    playAnimalNoise();
}

void HerdWorldBase::animalIdle(HerdAnimal& animal) {
    animal.set_state(HerdAnimal::STATE_GRAZING);
    animal.play("graze");
}

void HerdWorldBase::playAnimalNoise() {
    if (_animalNoises.empty() || !audio) return;
    audio->play(QORArrayUtils::random(_animalNoises), _animalNoiseVolume);
}

// Changes the point in place and returns it.
QORVector2D& HerdWorldBase::constrainPointToRect(QORVector2D& point, const QORRect& rect) {
    return point.set(std::clamp(point.x, rect.x, rect.x + rect.width), std::clamp(point.y, rect.y, rect.y + rect.height));
}

void HerdWorldBase::roundComplete() {
    // Counted before the progress is set, so the bar stays put: a full first round of three and a
    // second one not yet begun both give 1/3.
    ++_roundsComplete;
    set_state(STATE_BETWEEN_ROUNDS);
    _setProgress(0);
    if (_roundsComplete >= _roundsRequired) {
        presentCongratulations([this] { playOutro(); });
        return;
    }
    // Finds the goal that was asked for, so that the camera closes in on the full pen.
    for (const Ref<QORObject>& goal : _goals)
        if (_currentOptions[static_cast<std::size_t>(goal->index)] == _correct) {
            _cameraController->setPosition(goal->get_position(), 1);
            break;
        }
    _cameraController->setZoom(2, 1);
    presentCongratulations([this] { clearUpPreviousRoundAndStartNew(); });
}

// Zooms back out, fades the goals and sends the monster to its start while the animals scatter
// away from that place. The next round starts from the end of the script, after the last animal
// has been sent off.
void HerdWorldBase::clearUpPreviousRoundAndStartNew() {
    _cameraController->setPosition(QORVector2D(camera->viewportWidth / 2, camera->viewportHeight / 2), 0.5);
    _cameraController->setZoom(1, 0.5);
    _collectedAnimals = 0;
    for (const Ref<QORObject>& goal : _goals)
        qorkit::QORObjectAnim(goal->animate(0.4)).alpha(0).end([this, goal] {
            if (goal->world == this) remove(goal.get());
        });
    _monsterController->walkTo(_monster.get(), _monsterStartPosition);
    auto script = qorkit::make<QORScript>();
    for (const Ref<HerdAnimal>& animal : _animals) {
        HerdAnimal* a = animal.get();
        // The animals leave one by one, 0.1 to 0.3 seconds apart. Fleeing also takes them out of
        // the in-goal state, so they can be herded and counted again.
        script->exec([this, a] { animalFlee(*a, _monsterStartPosition); }).wait(0.1 + 0.2 * random());
    }
    script->wait(0.5).exec([this] { startRandomRound(2, true); });
    run(script);
}

void HerdWorldBase::playOutro() {
    // Completion is reported from the callback, once the monster has been collected.
    tubeCollect(_monster.get(), [this] { completed(); });
}

}  // namespace kqcore::games::herd
