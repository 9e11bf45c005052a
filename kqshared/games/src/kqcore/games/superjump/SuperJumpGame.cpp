/*
 * Runs the game as a set of states: the intro script leads to catching, where update lets
 * catchingStep move the monster and meteors and test for a catch. A catch goes to win or fail,
 * which change the state at once and then play the result as a timed script. That script ends in
 * startCatching, with new meteors, or in the finished state. _gpcsCompleted is the place within
 * the word and _roundsCompleted the place within the word list.
 */
#include "kqcore/games/superjump/SuperJumpGame.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Narr.h"
#include "kqcore/Phonics.h"
#include "kqcore/games/superjump/Meteor.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>
#include <cmath>

namespace kqcore::games::superjump {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

double random() { return qorkit::Random::current().next(); }
constexpr double kTurn = 6.28318530718;
const char* const kMeteorPictures[] = {"meteor_blue.png", "meteor_green.png", "meteor_orange.png"};

}  // namespace

SuperJumpGame::SuperJumpGame() = default;
SuperJumpGame::~SuperJumpGame() = default;

void SuperJumpGame::init(const Ref<monster::MonsterData>& monsterData, const WordList& words, const GPCList& gpcs,
                         int objectCount, bool longIntro, const Ref<world::UIController>& hud, double width,
                         double height) {
    QORObject::init(Ref<qorkit::RefCounted>());
    _objectCount = objectCount;
    _width = width;
    _height = height;
    // Named before its picture is added, so the picture's node takes the name.
    _monster = qorkit::make<QORObject>();
    _monster->name = "monster";
    _monster->addVisual(qorkit::make<monster::MonsterVisual>(monsterData, 0));
    if (_monster->visual) _monster->visual->play("standing");
    _monster->set_zIndex(10);
    addObject(_monster.get());
    _monster->setPosition(_width / 2, _height - 100);
    _words = words;
    _gpcs = gpcs;
    _superJumpState = STATE_INTRO;
    // An empty list leaves no current word, which wantedGPC and the announcement both allow for.
    _currentWord = _words.empty() ? nullptr : _words.front();

    std::vector<Ref<qorkit::RefCounted>> pictures;
    for (const char* name : kMeteorPictures)
        if (Ref<qorkit::RefCounted> picture = qorkit::assets::QORAssets::getGraphic(std::string(ASSET_PATH) + name))
            pictures.push_back(picture);
    // Without any picture the meteors still carry their bubbles.
    for (int i = 0; i < METEOR_COUNT; ++i) {
        // The pictures are dealt out in turn: with three loaded, the fourth meteor gets the first
        // one again. The meteors join the stage only when newRound picks them.
        auto meteor = qorkit::make<Meteor>(pictures.empty() ? Ref<qorkit::RefCounted>()
                                                            : pictures[static_cast<std::size_t>(i) % pictures.size()]);
        meteor->set_zIndex(5);
        _meteors.push_back(meteor);
    }

    for (int i = 0; i < SPEED_LINE_COUNT; ++i) {
        auto line = qorkit::make<qorkit::sys::flash::Draw>(0xFFFFFFu);
        // The width also sets the line's speed in update, so wide lines rush past and thin ones
        // seem further away.
        const double w = random() * 20 + 10;
        line->rectangle(0, 0, w, std::floor(random() * 70 + 50));
        auto object = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(line));
        object->set_alpha(0.3);
        const double x = random() * _width;
        object->setPosition(x, random() * _height);
        addObject(object.get());
        _speedObjects.push_back(object);
    }

    playIntro(longIntro);
    ui = hud;
    if (ui) ui->set_progress(0);
}

// Builds the announcement without running it, so callers can put it into a longer script. A
// missing word or sound leaves just the narration.
Ref<qorkit::QORScript> SuperJumpGame::getAnnounceWordScript(const Ref<phonics::WordData>& word, bool listenCarefully) {
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(Narr::getPath(listenCarefully ? NARR_LISTEN : NARR_NEXT_PLATFORM)).wait(0);
    script->playSound(Narr::getPath(NARR_FIND_LETTERS)).wait(0);
    if (word && word->get_sound()) script->playSound(word->get_sound()).wait(0);
    return script;
}

void SuperJumpGame::playIntro(bool longIntro) {
    _superJumpState = STATE_INTRO;
    auto script = qorkit::make<qorkit::QORScript>();
    if (longIntro) script->playSound(Narr::getPath(NARR_FOUND)).wait(0);
    script->runScript(getAnnounceWordScript(_currentWord).get());
    // The state stays at the intro until the script is over, so update moves no meteors and takes
    // no catch before that.
    run(script, [this] {
        _superJumpState = STATE_CATCHING;
        newRound(_objectCount);
    });
}

Ref<phonics::GPCData> SuperJumpGame::wantedGPC() const {
    if (!_currentWord) return nullptr;
    const auto& gpcs = _currentWord->gpcs();
    // Null when there is no word or all its GPCs are found: for a word of three, counts 0 to 2
    // give a GPC and 3 gives null.
    return _gpcsCompleted < static_cast<int>(gpcs.size()) ? gpcs[static_cast<std::size_t>(_gpcsCompleted)] : nullptr;
}

void SuperJumpGame::newRound(int count) {
    // Clears all meteors, including those left from the last round, before some of them are chosen
    // again.
    for (const Ref<Meteor>& meteor : _meteors) meteor->kill();
    // At least one meteor, so that the wanted GPC always falls.
    const int n = std::clamp(count, 1, METEOR_COUNT);
    // A copy is shuffled and its first n are taken, so the same meteor cannot be chosen twice and
    // _meteors keeps its order.
    std::vector<Ref<Meteor>> shuffled = _meteors;
    qorkit::helpers::QORArrayUtils::shuffle(shuffled);
    _activeMeteors.assign(shuffled.begin(), shuffled.begin() + n);
    const Ref<phonics::GPCData> wanted = wantedGPC();
    const GPCList with{wanted};
    // The list is passed only when there is a wanted GPC; otherwise its one entry would be null.
    const GPCList choices = Phonics::getGPCSetFromSet(&_gpcs, n, true, wanted ? &with : nullptr, true);
    for (int i = 0; i < n; ++i) {
        Meteor& meteor = *_activeMeteors[static_cast<std::size_t>(i)];
        addObject(&meteor);
        // Even columns with a margin at each side: three meteors on a width of 800 fall at 200,
        // 400 and 600.
        meteor.setPosition(_width / (n + 1) * (i + 1), -100);
        meteor.spinSpeed = random() * 4 - 2;
        // If there are fewer choices than meteors, the rest get no data, which also removes what
        // they carried before.
        meteor.set_data(i < static_cast<int>(choices.size()) ? Ref<phonics::BaseLearningData>(choices[static_cast<std::size_t>(i)])
                                                             : nullptr);
    }
    // Written over one meteor at random, so the wanted GPC is in play whatever the choices hold.
    // With three meteors, 0.7 gives index 2.
    if (wanted) _activeMeteors[static_cast<std::size_t>(random() * n)]->set_data(wanted);
}

void SuperJumpGame::update(double dt) {
    QORObject::update(dt);
    for (const Ref<QORObject>& line : _speedObjects) {
        const double w = line->visual ? line->visual->get_width() : 0;
        const double y = line->get_position().y + w / 30 * _speed * 60 * dt;
        if (y > _height + 100) line->setPosition(random() * _width, -100);
        else line->setPosition(line->get_position().x, y);
    }
    if (_superJumpState == STATE_RIGHT || _superJumpState == STATE_WRONG) {
        // The others drop away at ten times the speed and do not wrap round. The caught one is
        // left out because the script moves it, and both would fight over its position.
        for (const Ref<Meteor>& meteor : _activeMeteors)
            if (meteor != _selectedObject)
                meteor->setPosition(meteor->get_position().x, meteor->get_position().y + _speed * dt * 10);
    } else if (_superJumpState == STATE_CATCHING) {
        catchingStep(dt);
    }
}

void SuperJumpGame::catchingStep(double dt) {
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    const qorkit::geom::QORVector2D& m = _monster->get_position();
    double dx = 0, dy = 0;
    // An inactive pointer leaves the step at zero, so the monster stays put and stands upright.
    if (pointer->active) {
        // Exponential steps close the same share of the gap in one 1/30 s step as in two of 1/60 s.
        dx = (pointer->position->x - m.x) * (1 - std::exp(-10 * dt));
        // Pulls the monster back to its resting height. In a 1/60 s step this closes about 28% of
        // the gap, against 15% sideways.
        dy = (_height - 100 - m.y) * (1 - std::exp(-20 * dt));
    }
    _monster->setPosition(m.x + dx, m.y + dy);
    // Leans into the movement: a step of 20 tilts it by 0.2 radians.
    _monster->set_rotation(0.01 * dx);
    const bool touch = qorkit::input::QORInput::get_isTouch();
    // Walks over a copy, so a callback that changes _activeMeteors cannot upset the loop.
    for (const Ref<Meteor>& meteor : std::vector<Ref<Meteor>>(_activeMeteors)) {
        const qorkit::geom::QORVector2D& p = meteor->get_position();
        // Meteors hurry through the top and bottom edges at four times the speed and fall slowly
        // where they can be read.
        const double fast = p.y < 50 || p.y > _height - 100 ? 4 : 1;
        double y = p.y + _speed * dt * fast;
        if (y > _height + 100) y = -100;
        meteor->setPosition(p.x, y);
        // Touch needs a new tap on the meteor itself. With a mouse, a held button and a pointer
        // close enough sideways will do, whatever the meteor's height.
        const bool caught = touch ? pointer->get_justDown() && meteor->hitTest(*pointer->position)
                                  : pointer->get_down() && std::abs(pointer->position->x - p.x) < MOUSE_CATCH_DISTANCE;
        if (!caught) continue;
        _selectedObject = meteor;
        meteor->bubble->say(false);
        const Ref<phonics::GPCData> wanted = wantedGPC();
        // Compares the objects, not their contents: only the very GPCData that the word holds
        // counts as right. Without a wanted GPC each catch is wrong.
        const bool right = wanted && meteor->get_data().get() == wanted.get();
        if (onGPCAttempt) onGPCAttempt(wanted, right);
        if (right) win(*meteor);
        else fail(*meteor);
        // One catch ends the step, since win or fail has already left the catching state.
        return;
    }
}

void SuperJumpGame::grabMeteor(Meteor& meteor) {
    // Takes 0.5 s in all: the pull lasts 0.3 s, then the monster straightens up in 0.2 s. win and
    // fail wait 0.51 s for it, so a change here has to be made there too.
    QORAnimator::start(0.3, 0, QORAnimator::EASE_OUT);
    meteor.setPosition(meteor.get_position().x, meteor.get_position().y + 100);
    QORAnimator::state().easing = QORAnimator::EASE_IN_OUT;
    const double half = meteor.visual ? meteor.visual->get_height() / 2 : 0;
    // Hangs the monster below the meteor by 100 less half the picture's height: 60 for a picture
    // 80 high, 100 without one.
    _monster->setPosition(meteor.get_position().x, meteor.get_position().y + 100 - half);
    QORAnimator::end();
    QORAnimator::start(0.2, 0.3, QORAnimator::EASE_IN_OUT);
    _monster->set_rotation(0);
    QORAnimator::end();
}

void SuperJumpGame::startCatching() {
    newRound(_objectCount);
    _superJumpState = STATE_CATCHING;
}

void SuperJumpGame::win(Meteor& meteor) {
    // A reference of its own, which the script steps copy, keeps the meteor alive until the last
    // of them has run.
    Ref<Meteor> caught(&meteor);
    ++_gpcsCompleted;
    _superJumpState = STATE_RIGHT;
    _speed = JUMP_SPEED;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([this, caught] { grabMeteor(*caught); })
        .wait(0.51)
        .exec([this, caught] {
            Audio::good();
            QORAnimator::start(0.5);
            // Meteor and monster sink together below the bottom edge before the jump.
            caught->setPosition(caught->get_position().x, _height + 100);
            _monster->setPosition(caught->get_position().x, _height + 100);
            QORAnimator::end();
        })
        .wait(0.5)
        .exec([this, caught] {
            Audio::bounce();
            QORAnimator::start(0.5, 0, QORAnimator::EASE_OUT);
            // The meteor carries on a further screen height down while the monster springs back to
            // its resting place.
            caught->setPosition(caught->get_position().x, caught->get_position().y + _height);
            QORAnimator::state().easing = QORAnimator::EASE_IN_OUT;
            _monster->setPosition(_width / 2, _height - 100);
            QORAnimator::end();
        })
        .wait(0.51);
    // The counters and the current word change now, while the script is being built; only the
    // steps inside it happen later. A right catch implies a current word, so it is not tested for
    // null.
    if (_gpcsCompleted < static_cast<int>(_currentWord->gpcs().size())) {
        script->exec([this] {
            startCatching();
            _speed = SPEED;
        });
    } else {
        // Queued before _currentWord moves on below, so it is the finished word that is heard.
        if (_currentWord->get_sound()) script->playSound(_currentWord->get_sound()).wait(0);
        ++_roundsCompleted;
        // With two of four words done the bar stands at 0.5.
        if (ui) ui->set_progress(static_cast<double>(_roundsCompleted) / static_cast<double>(_words.size()));
        if (_roundsCompleted < static_cast<int>(_words.size())) {
            _gpcsCompleted = 0;
            _currentWord = _words[static_cast<std::size_t>(_roundsCompleted)];
            script->runScript(getAnnounceWordScript(_currentWord).get());
            script->exec([this] { startCatching(); });
        } else {
            script->exec([this] {
                // In this state update moves only the speed lines and takes no more catches.
                _superJumpState = STATE_FINISHED;
                QORAnimator::start(0.75, 0, QORAnimator::EASE_IN);
                _monster->setPosition(_width / 2, -100);
                // onComplete waits for the monster to have flown out at the top.
                QORAnimator::end([this] {
                    if (onComplete) onComplete();
                });
            });
        }
    }
    run(script);
}

void SuperJumpGame::fail(Meteor& meteor) {
    Ref<Meteor> caught(&meteor);
    // One wrong catch sends the child back to the first GPC of the same word.
    _gpcsCompleted = 0;
    _superJumpState = STATE_WRONG;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([this, caught] { grabMeteor(*caught); })
        .wait(0.51)
        .exec([caught] {
            Audio::boom();
            Effects::magicFlashOnObject(*caught, false);
            // Gone before the monster falls, so nothing is left for it to hold on to.
            caught->kill();
        })
        .wait(0.2)
        .playSound(Narr::getPath(NARR_WRONG))
        .exec([this] {
            QORAnimator::start(1.5, 0, QORAnimator::EASE_IN);
            // Tumbles one full turn while falling out at the bottom, which takes 1.5 s. The waits
            // that follow add up to 1.7 s, so the fall is over before the return begins.
            _monster->setPosition(_width / 2, _height + 100);
            _monster->set_rotation(_monster->get_rotation() + kTurn);
            QORAnimator::end();
        })
        .wait(0.2)
        .exec([this] {
            QORAnimator::start(0.2, 0, QORAnimator::EASE_IN_OUT);
            // Fading the lines out shortly after the fall starts ends the impression of flying
            // upwards.
            for (const Ref<QORObject>& line : _speedObjects) line->set_alpha(0);
            QORAnimator::end();
        })
        .wait(1.5)
        .exec([this] {
            // Set outside an animation, so it takes effect at once while the monster is below the
            // edge. Turning from there to 0 gives one full turn on the way up.
            _monster->set_rotation(-kTurn);
            Audio::bounce();
            QORAnimator::start(1.5, 0, QORAnimator::EASE_OUT);
            _monster->setPosition(_width / 2, _height - 100);
            _monster->set_rotation(0);
            QORAnimator::end();
            // Starts half a second into the return and brings the lines back to the 0.3 that init
            // gave them.
            QORAnimator::start(0.2, 0.5, QORAnimator::EASE_IN_OUT);
            for (const Ref<QORObject>& line : _speedObjects) line->set_alpha(0.3);
            QORAnimator::end();
        })
        .wait(1.5)
        .runScript(getAnnounceWordScript(_currentWord, true).get());
    // New meteors come only after the announcement, so the child hears the word before having to
    // choose.
    script->exec([this] { startCatching(); });
    run(script);
}

}  // namespace kqcore::games::superjump
