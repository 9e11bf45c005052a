/*
 * Runs a descent in which a monster seems to fall because clouds and balloons rise past it. ready
 * plays the intro and starts the rounds; startWord lays out one set of balloons per step of the
 * word, and update lets the set at _gpcIndex rise and be chosen from. take either moves the word
 * on or calls fall, which restarts it. A finished word leads to a star bonus and the next round, a
 * finished game to the landing. The state decides which of these steps update runs, and
 * _cloudSpeed sets the pace of clouds and ground alike.
 */
#include "kqcore/games/balloon/BalloonWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Game.h"
#include "kqcore/Narr.h"
#include "kqcore/Utilities.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/objects/ObjectMagnet.h"
#include "kqcore/objects/Star.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/tween/QORTweenedFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kqcore::games::balloon {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::input::QORInput;
using qorkit::tween::QOREasing;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BalloonWorld>(BalloonWorld::kClassName,
                                                                  BlendSegmentAdventureBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(BalloonWorld::DATA());
                          }));

constexpr int kAnchorTopLeft = 1, kAnchorTopCentre = 5, kAnchorBottomCentre = 6;
constexpr double kTwoPi = 6.28318530718;

double random() { return qorkit::Random::current().next(); }
Ref<qorkit::RefCounted> graphic(const std::string& path) { return QORAssets::getGraphic(path); }
double heightOf(const QORObject& o) { return o.visual ? o.visual->get_height() : 0; }

void play(const QORObject& o, const char* animation) {
    if (o.visual) o.visual->play(animation);
}

// Fades each balloon of the set out over a second (moving it by dy) and removes it at the end.
void fadeAway(const std::vector<Ref<QORObject>>& set, double dy) {
    // The end callback holds its own Ref, so a balloon lives until its fade is over even if its
    // set is replaced meanwhile.
    for (const Ref<QORObject>& balloon : set) {
        Ref<QORObject> keep = balloon;
        qorkit::QORObjectAnim(balloon->animate(1)).moveBy(0, dy).alpha(0).end([keep] { keep->kill(); });
    }
}

}  // namespace

const Ref<minigame::GameData>& BalloonWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("balloon", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

BalloonWorld::BalloonWorld() : _cloudSpeedTween(qorkit::make<qorkit::tween::QORTweenedFloat>()) {}
BalloonWorld::~BalloonWorld() = default;

void BalloonWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                        const Ref<minigame::AdventureProperties>& properties) {
    BlendSegmentAdventureBase::init(save, goals, properties);
    // Comes before the width and height are read, since the sky, clouds, ground and monster are
    // laid out from them.
    setViewportToFitScreen();
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    // Start and end are equal, so update, which copies the tween's value every frame, leaves the
    // speed alone until startCloudSpeed is called.
    _cloudSpeedTween->init(_cloudSpeed, _cloudSpeed);

    _background = qorkit::make<QORObject>(graphic(SKY));
    _background->set_zIndex(-20);
    if (_background->visual) {
        _background->visual->set_anchor(kAnchorTopLeft);
        _background->visual->setSize(w, h);
    }
    _background->set_scrollRatio(0);
    add(_background.get());

    for (int i = 1; i <= CLOUD_COUNT; ++i) _cloudGraphics.push_back(graphic(CLOUD_BASE_PATH + std::to_string(i) + ".png"));
    for (int i = 0; i < 3; ++i) {
        // Background clouds use graphics 4 and 5, the foreground ones below 0 to 3, so CLOUD_COUNT
        // must be at least 6.
        _backgroundClouds.push_back(createCloud(random() < 0.5 ? 4 : 5));
        add(_backgroundClouds.back().get());
    }
    for (int i = 0; i < 5; ++i) {
        _foregroundClouds.push_back(createCloud(static_cast<int>(random() * 4)));
        add(_foregroundClouds.back().get());
    }

    _landingArea = qorkit::make<QORObject>(graphic(LANDING_AREA));
    if (_landingArea->visual) _landingArea->visual->set_anchor(kAnchorBottomCentre);
    // Anchored at its bottom centre, so its top edge lies just at the lower edge of the view: with
    // h 600 and a picture 200 high, y is 800 and the top 600. It joins the world only in land().
    _landingArea->setPosition(w * 0.5, h + heightOf(*_landingArea));
    _landingArea->set_zIndex(-10);

    auto column = qorkit::make<qorkit::sys::flash::Draw>(0xFFFF00u);
    // The column is 150 wide, matching the reach of 75 to either side within which selectionStep
    // selects a balloon.
    column->rectangle(0, 0, 150, h);
    _highlight = qorkit::make<QORObject>(column);
    _highlight->set_alpha(0.2);
    if (_highlight->visual) _highlight->visual->set_anchor(kAnchorTopCentre);
    // On touch devices the column is never shown, but it must still exist: selectionStep reads its
    // x to tell whether the selection has changed.
    if (!QORInput::get_isTouch()) add(_highlight.get());

    // Index 0 is the outline of a GPC still to be found, index 1 the filled balloon.
    _balloonGraphics = {graphic(BALLOON_OUTLINE), graphic(BALLOON)};

    _monsterVisual = qorkit::make<monster::MonsterVisual>(save ? save->monster : nullptr, 4);
    _monster = qorkit::make<QORObject>(_monsterVisual);
    _monster->setPosition(w * 0.5, MONSTER_Y_POSITION);

    _starMagnet = std::make_unique<objects::ObjectMagnet>(_monster.get(), 0.2);
    _starMagnet->objectEndScale.set(0.4, 0.4);
    // Made once and used again in each bonus; starCollect resets a caught one.
    for (int i = 0; i < STAR_COUNT; ++i) _stars.push_back(qorkit::make<objects::Star>());

    add(_monster.get());
    _wordObject->setPosition(0, -100);
    // As the monster's child the word follows its movement, tilt and scale, which
    // keepWordClearOfHud has to allow for.
    _monster->addObject(_wordObject.get());
}

Ref<QORObject> BalloonWorld::createCloud(int index) {
    auto cloud = qorkit::make<QORObject>(_cloudGraphics[static_cast<std::size_t>(index)]);
    cloud->set_zIndex(-15);
    if (cloud->visual) cloud->visual->set_anchor(kAnchorBottomCentre);
    const double x = random() * camera->viewportWidth;
    cloud->setPosition(x, random() * camera->viewportHeight);
    return cloud;
}

// The cloud is anchored at its bottom, so a negative y means it has wholly left the top. It comes
// back at a random x with its top edge at the lower edge of the view.
void BalloonWorld::updateCloud(QORObject& cloud, double dy) {
    cloud.setPosition(cloud.get_position().x, cloud.get_position().y + dy);
    if (cloud.get_position().y >= 0) return;
    const double x = random() * camera->viewportWidth;
    cloud.setPosition(x, camera->viewportHeight + heightOf(cloud));
}

// Starts from the present speed, so a change in the middle of another one does not jump.
void BalloonWorld::startCloudSpeed(double to, double duration) {
    _cloudSpeedTween->init(_cloudSpeed, to, duration, QOREasing::quadraticEaseOut);
}

void BalloonWorld::ready() {
    BlendSegmentAdventureBase::ready();
    playMusic(MUSIC);
    const Rounds rounds = [this] {
        const WordList words = Utilities::filterProblemWords(createWordList(4, 2, 4, 5));
        return createRounds(words, static_cast<int>(words.size()));
    }();
    if (rounds.empty()) {
        start(rounds);  // nothing to play: the game says so and leaves
        return;
    }
    hideHighlight();
    // In this state selectionStep lets nothing be taken; the script's last step lifts that and
    // starts the rounds.
    set_state(STATE_INSTRUCTING);
    startCloudSpeed(_cloudFallSpeed, 1);
    if (_monster->visual) _monster->visual->play("falling");

    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(Narr::getPath(BALLOON_INTRO)).wait();
    script->playSound(Narr::getPath(BALLOON_SAFELY)).wait();
    if (Audio::goodSFX()) script->playSound(Audio::goodSFX());
    // Holds its own copy of the rounds, because the script runs on after ready has returned.
    script->exec([this, rounds] {
        startCloudSpeed(_cloudDefaultSpeed, 1);
        set_state(STATE_FALLING);
        play(*_monster, "standing");
        start(rounds, 2);
    });
    run(script);
}

void BalloonWorld::startRound(const WordList& words, int type) {
    BlendSegmentAdventureBase::startRound(words, type);
    if (!words.empty()) startWord(words.front());
}

void BalloonWorld::startWord(const Ref<phonics::WordData>& word) {
    BlendSegmentAdventureBase::startWord(word);
    // The base call above comes first, as the loop below hangs an outline on each bubble in
    // _wordGPCs.
    const OptionSets sets = createGPCOptionsForWord(word, 3);
    killGPCOptions(_gpcOptionBalloons ? &*_gpcOptionBalloons : nullptr);
    // A plain pointer to one of the balloons just killed, so it must not outlive them.
    _selected = nullptr;
    _gpcOptionBalloons = createViewsForGPCOptions(sets, _roundType);
    // Puts every set below the screen at once; only the one at _gpcIndex is moved up, by
    // selectionStep.
    resetBalloonPositions(*_gpcOptionBalloons);
    for (const Ref<QORObject>& old : _wordGPCsBalloons) old->kill();
    _wordGPCsBalloons.clear();
    for (const Ref<phonics::BaseView>& bubble : _wordGPCs) {
        auto outline = qorkit::make<QORObject>(_balloonGraphics[0]);
        outline->set_zIndex(-1);
        outline->setPosition(0, 10);
        bubble->addObject(outline.get());
        _wordGPCsBalloons.push_back(outline);
    }
}

// Returns the view itself with a balloon picture added, which is why selectionStep and take can
// cast a balloon back to BaseView to speak it or read its GPC.
Ref<QORObject> BalloonWorld::createObjectForGPCOption(const Ref<phonics::BaseView>& view) {
    view->name = "balloon";  // before its picture, whose node takes the name
    if (qorkit::display::QORVisual* balloon = view->addVisual(_balloonGraphics[1])) {
        balloon->setPosition(0, 15);
        balloon->set_zIndex(-10);
    }
    return view;
}

void BalloonWorld::resetBalloonPositions(const Options& sets) {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    for (const auto& set : sets) {
        const double n = static_cast<double>(set.size());
        for (std::size_t j = 0; j < set.size(); ++j) {
            QORObject& balloon = *set[j];
            balloon.set_alpha(1);
            // Spreads a set evenly: 3 balloons across a width of 800 stand at x 200, 400 and 600.
            // They start 50 below the view.
            balloon.setPosition(w / (n + 1) * static_cast<double>(j + 1), h + 50);
            // After a fall the faded balloons are brought back this way, while those of the other
            // sets may still be in the world and are not added twice.
            if (!balloon.world) add(&balloon);
        }
    }
}

void BalloonWorld::restartWord() {
    BlendSegmentAdventureBase::restartWord();
    if (_gpcOptionBalloons) resetBalloonPositions(*_gpcOptionBalloons);
    for (const Ref<QORObject>& outline : _wordGPCsBalloons)
        if (outline->visual) outline->visual->setAsset(_balloonGraphics[0]);
}

void BalloonWorld::update(double dt) {
    BlendSegmentAdventureBase::update(dt);
    _cloudSpeedTween->update(dt);
    _cloudSpeed = _cloudSpeedTween->current;
    // Half the foreground's speed, which makes these clouds look further away.
    for (const Ref<QORObject>& cloud : _backgroundClouds) updateCloud(*cloud, -0.5 * _cloudSpeed * dt);
    for (const Ref<QORObject>& cloud : _foregroundClouds) updateCloud(*cloud, -_cloudSpeed * dt);
    if (state == STATE_LANDED) return;
    if (state == STATE_LANDING) {
        QORObject& ground = *_landingArea;
        // The ground rises at the clouds' speed, so both seem to belong to the same fall.
        // Returning from this branch also stops the steering, leaving the monster's x alone.
        ground.setPosition(ground.get_position().x, ground.get_position().y - _cloudSpeed * dt);
        const double h = camera->viewportHeight;
        if (ground.get_position().y > h) return;
        set_state(STATE_LANDED);
        startCloudSpeed(0, 0.6);
        // A step can overshoot: from 605 with h 600 and a step of 10 the ground would stand at
        // 595, so it is set to exactly h.
        ground.setPosition(ground.get_position().x, h);
        qorkit::QORObjectAnim(_monster->animate(0.5))
            .position(ground.get_position().x, ground.get_position().y - 90)
            .end([this] { monsterLanded(); });
        return;
    }
    // The index can equal the number of sets once all of the word's GPCs are found; then there is
    // nothing to choose.
    if ((state == STATE_FALLING || state == STATE_INSTRUCTING) && _gpcOptionBalloons &&
        _gpcIndex < static_cast<int>(_gpcOptionBalloons->size()))
        selectionStep((*_gpcOptionBalloons)[static_cast<std::size_t>(_gpcIndex)], dt);
    if (state == STATE_BONUS) bonusStep(dt);
    steerMonster(dt);
    keepWordClearOfHud();
}

// Without touch, the balloon within 75 of the monster's x is selected and a press anywhere takes
// it. With touch, a tap must hit a balloon; in round type 0 the monster also selects and speaks
// one it drifts over, if it has no goal and the balloon is at most 180 below it. Each balloon
// slows over the last 100 units to its stop height: 50 away it rises at half speed.
void BalloonWorld::selectionStep(const std::vector<Ref<QORObject>>& set, double dt) {
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    const bool touch = QORInput::get_isTouch();
    const bool pressed = pointer->get_justDown();
    bool press = pressed, hit = false;
    const double mx = _monster->get_position().x, my = _monster->get_position().y;
    // A copy: taking a balloon may move on to the next word, which replaces the sets.
    const std::vector<Ref<QORObject>> balloons = set;
    for (const Ref<QORObject>& balloon : balloons) {
        const double bx = balloon->get_position().x, by = balloon->get_position().y;
        auto* view = dynamic_cast<phonics::BaseView*>(balloon.get());
        if (!touch) {
            if (std::abs(mx - bx) < 75) _selected = balloon.get();
        } else if (!pressed) {
            if (_monsterGoalX <= -1 && std::abs(mx - bx) < 75 && state != STATE_INSTRUCTING && my - by >= -180 &&
                _roundType == 0 && balloon.get() != _selected) {
                _selected = balloon.get();
                if (view) view->say(true);
            }
        } else if (press && balloon->hitTest(*pointer->position)) {
            // A tap on a new balloon selects it; in a sounds round it also sends the monster under it
            // and uses the tap up, so a second tap takes it.
            hit = true;
            // In rounds other than type 0 press stays set, so the first tap on a balloon already
            // takes it.
            if (balloon.get() != _selected) {
                _selected = balloon.get();
                if (_roundType == 0) {
                    _monsterGoalX = bx;
                    press = false;
                }
            }
        }
        // Rises at full speed until within BALLOON_SPEED of its stop height, then slows to it.
        balloon->setPosition(bx, by - BALLOON_SPEED * dt * std::min(1.0, (by - BALLOON_STOP_HEIGHT) / 100));
    }
    // Frames without a press come through here too, to keep the column on the selection. A touch
    // press that hit nothing is left to the block at the end, which drops the selection.
    if (!touch || !pressed || hit) {
        if (_selected && state != STATE_INSTRUCTING) {
            // Balloons rise straight up, so a differing x means a newly selected column; the sound
            // is therefore not started again on every frame.
            if (_highlight->get_position().x != _selected->get_position().x) {
                _highlight->setPosition(_selected->get_position().x, 0);
                if (_roundType == 0)
                    if (auto* view = dynamic_cast<phonics::BaseView*>(_selected)) view->say(true);
            }
            if (press) take(*_selected);
        } else {
            hideHighlight();
        }
    }
    if (touch && pressed && !hit) {
        _selected = nullptr;
        hideHighlight();
    }
}

// Records the attempt against the GPC looked for, not the one on the balloon, and does so before
// fall or completeGPC can change _gpcIndex or the word.
void BalloonWorld::take(QORObject& balloon) {
    auto* view = dynamic_cast<phonics::BaseView*>(&balloon);
    const bool right = isCorrectGPC(view ? qorkit::cast<phonics::GPCData>(view->data) : nullptr);
    if (_save && _word && _gpcIndex < static_cast<int>(_word->gpcs().size()))
        _save->attemptedGPC(_word->gpcs()[static_cast<std::size_t>(_gpcIndex)], right);
    if (!right) {
        fall();
        _selected = nullptr;
        return;
    }
    const std::vector<Ref<QORObject>> set = (*_gpcOptionBalloons)[static_cast<std::size_t>(_gpcIndex)];
    for (const Ref<QORObject>& b : set) {
        Ref<QORObject> keep = b;
        qorkit::QORObjectAnim anim(b->animate(1));
        if (b.get() == &balloon) {
            // The chosen balloon floats to the monster's height while the monster is sent to its
            // column, so they meet as the whole set fades.
            anim.position(b->get_position().x, _monster->get_position().y);
            _monsterGoalX = b->get_position().x;
        }
        anim.alpha(0).end([keep] { keep->kill(); });
    }
    // Filled before completeGPC, which may move on to the next word and replace the outlines.
    if (_gpcIndex < static_cast<int>(_wordGPCsBalloons.size())) {
        QORObject& filled = *_wordGPCsBalloons[static_cast<std::size_t>(_gpcIndex)];
        if (filled.visual) filled.visual->setAsset(_balloonGraphics[1]);
    }
    Audio::good();
    completeGPC();
    _selected = nullptr;
}

// The INSTRUCTING state blocks taking until the script is over. The monster drops 200 and climbs
// 200, ending at its old height; steerMonster writes back the y it finds, so it does not disturb
// this. restartWord lays the balloons out again before FALLING allows a choice.
void BalloonWorld::fall() {
    set_state(STATE_INSTRUCTING);
    Audio::fall();
    updateProgressBar();
    startCloudSpeed(_cloudFallSpeed, 1);
    play(*_monster, "falling");
    if (_gpcOptionBalloons && _gpcIndex < static_cast<int>(_gpcOptionBalloons->size()))
        fadeAway((*_gpcOptionBalloons)[static_cast<std::size_t>(_gpcIndex)], -500);
    auto script = qorkit::make<qorkit::QORScript>();
    script->animate(1).moveBy(0, 200).scale(0.8, 1.2).end().wait(1);
    script->animate(1).moveBy(0, -200).scale(1, 1).end().wait(1);
    if (Audio::goodSFX()) script->playSound(Audio::goodSFX());
    script->exec([this] {
        restartWord();
        set_state(STATE_FALLING);
        startCloudSpeed(_cloudDefaultSpeed, 1);
        play(*_monster, "standing");
    });
    _monster->run(script);
}

// A goal set by a tap or a taken balloon comes before the pointer; -1 means none, and it is
// dropped within 10 of the goal. Otherwise the monster follows the mouse, or a finger while it is
// down, and with no target it glides to a halt.
void BalloonWorld::steerMonster(double dt) {
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    const double x = _monster->get_position().x;
    std::optional<double> target;
    if (_monsterGoalX > -1) {
        target = _monsterGoalX;
        if (std::abs(_monsterGoalX - x) < 10) _monsterGoalX = -1;
    } else if (!QORInput::get_isTouch() || pointer->get_down()) {
        target = pointer->position->x;
    }
    // The steering share and the damping are per 1/60 s; a longer step takes them as often as it spans.
    const double frames = dt * 60;
    // _monsterVelX is the distance per 1/60 s. In a step of that length, a target 100 away gives a
    // speed of 10 and a move of 10. Dividing by frames here cancels the multiplication in the move
    // below, and a step of zero length must not divide by zero.
    if (target) _monsterVelX = (*target - x) * utils::StepScale::fraction(0.1, dt) / (frames > 0 ? frames : 1);
    else _monsterVelX *= utils::StepScale::factor(0.3, dt);
    // Leans against the direction of travel: a speed of 10 gives -0.1, and the clamp limits the
    // lean to 1 either way.
    _monster->set_rotation(std::clamp(-0.01 * _monsterVelX, -1.0, 1.0));
    _monster->setPosition(x + _monsterVelX * frames, _monster->get_position().y);
}

void BalloonWorld::keepWordClearOfHud() {
    constexpr double kWordY = -100;
    // Put back to its resting place before measuring, so last frame's shift does not count towards
    // this one's.
    _wordObject->setPosition(0, kWordY);
    if (!ui) return;
    qorkit::geom::QORRect word;
    _wordObject->getBoundsInternal(word, true, QORObject::SPACE_WORLD);
    if (word.width <= 0) return;
    double left = -std::numeric_limits<double>::infinity(), right = std::numeric_limits<double>::infinity();
    // Narrows the free span between the counters, skipping one that is absent, invisible or at
    // another height. A side without a counter stays infinite, so the centring below applies only
    // when both sides are bounded.
    auto narrow = [&](QORObject* counter, bool onTheLeft) {
        if (!counter || !counter->world || counter->get_worldAlpha() <= 0) return;
        qorkit::geom::QORRect r;
        counter->getBoundsInternal(r, true, QORObject::SPACE_WORLD);
        if (r.y >= word.y + word.height || word.y >= r.y + r.height) return;  // not at the word's height
        if (onTheLeft)
            left = std::max(left, r.x + r.width + WORD_HUD_GAP);
        else
            right = std::min(right, r.x - WORD_HUD_GAP);
    };
    narrow(ui->_progressBar.get(), true);
    narrow(ui->_starCounter.get(), false);
    double dx = 0;
    if (right - left < word.width)
        dx = (left + right) / 2 - (word.x + word.width / 2);
    else if (word.x < left)
        dx = left - word.x;
    else if (word.x + word.width > right)
        dx = right - (word.x + word.width);
    // The holder is the monster's child: a world shift is divided by the monster's own scale.
    const double scale = _monster->get_scale().x;
    // With the free span starting at 100 and the word at 80, dx is 20; at the 0.8 width the
    // monster has in a fall, the holder must move 25 to shift it by that much.
    if (dx != 0 && scale > 0) _wordObject->setPosition(dx / scale, kWordY);
}

void BalloonWorld::completeWord() {
    BlendSegmentAdventureBase::completeWord();
    startBonus();
}

void BalloonWorld::startBonus() {
    hideHighlight();
    set_state(STATE_BONUS);
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    for (int i = 0; i < STAR_COUNT; ++i) {
        QORObject& star = *_stars[static_cast<std::size_t>(i)];
        const double k = static_cast<double>(i);
        // Strings the stars on a sine wave 150 wide around the centre, ten to a full wave and 80
        // apart in height. Star 0 is at the centre, 10 below the view; star 2 is about 71 to the
        // right, 170 below it.
        star.setPosition(w * 0.5 + (std::sin(0.1 * k * kTwoPi) + 1) * 0.5 * 150 - 75, h + 10 + 80 * k);
        if (!star.world) add(&star);
    }
}

void BalloonWorld::bonusStep(double dt) {
    double lowest = -std::numeric_limits<double>::infinity();
    bool any = false;
    for (const Ref<QORObject>& star : _stars) {
        star->setPosition(star->get_position().x, star->get_position().y - STAR_SPEED * dt);
        if (!star->world) continue;
        // State 0 means not yet caught. Setting it to 1 here counts a star once, although it stays
        // near the monster while the magnet draws it in.
        if (star->state == 0 && star->distanceTo(*_monster) < 100) {
            star->set_state(1);
            _starMagnet->add(star.get(), [this](QORObject* s) { starCollect(*s); });
            if (_save) {
                _save->set_stars(_save->stars + 1);
                ui->setStarCount(_save->stars);
            }
        }
        any = true;
        // y grows downwards, so the greatest y belongs to the lowest star, the last to leave.
        lowest = std::max(lowest, star->get_position().y);
    }
    // The game goes on once every star still in the world has passed the top of the screen.
    if (!any || lowest < 0) {
        // Set before nextRound: if that ends the game, land() sets LANDING, which must not be
        // overwritten.
        set_state(STATE_FALLING);
        nextRound();
    }
    _starMagnet->update(dt);
}

// The magnet shrinks a star towards 0.4, so scale and state are restored here for the next bonus.
void BalloonWorld::starCollect(QORObject& star) {
    if (star.world) remove(&star);
    star.set_scale(qorkit::geom::QORVector2D(1, 1));
    star.set_state(0);
    Audio::good();
}

// Moving the column away also makes the next selection count as new in selectionStep, even if it
// is the same balloon.
void BalloonWorld::hideHighlight() { _highlight->setPosition(HIGHLIGHT_AWAY, 0); }

void BalloonWorld::completeGame() {
    BlendSegmentAdventureBase::completeGame();
    land();
}

// The ground waits below the view where init put it; from here update raises it and calls
// monsterLanded once it has arrived.
void BalloonWorld::land() {
    hideHighlight();
    set_state(STATE_LANDING);
    if (!_landingArea->world) add(_landingArea.get());
}

void BalloonWorld::monsterLanded() {
    play(*_monster, "victory");
    qorkit::QORObjectAnim(_wordObject->animate(0.5)).moveBy(0, -100).alpha(0).end();
    // completed() is called either way: after the congratulations when there is a game and a save,
    // otherwise at once.
    if (_kqGame && _save) presentCongratulations([this] { completed(); });
    else completed();
}

}  // namespace kqcore::games::balloon
