/*
 * Runs a spelling crossing as a chain of jumps driven by update(), the monster's landing callbacks
 * and prepared scripts. added() builds the scripts and bakes the mode and meanie pause into them,
 * so setProperties() has to come first. activate() lays out the turtles, balloon and meanies;
 * update() then walks the monster in and turns presses into jumpTo(). Each landing goes through
 * landed() to correct() or incorrect(), and the last right one leads to crossedSteppingStones()
 * and completed(). interactionLock, _jumping and _landingStone tell these steps whose turn it is.
 */
#include "kq3/world/missions/SteppingStones.h"

#include "kq3/world/missions/SteppingStonesProperties.h"
#include "kq3/world/objects/Balloon.h"
#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using kqcore::phonics::CapsuleView;
using kqcore::world::WorldObject;
using kqcore::world::missions::Mission;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SteppingStones>(SteppingStones::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(SteppingStonesProperties::kClassName));

namespace {

constexpr const char* NARRATION = "kq3/assets/audio/narration/";
constexpr const char* RESET_POSITION = "resetPosition";

std::string narration(const char* file) { return std::string(NARRATION) + file; }

// The vector is shared, not a snapshot: correct() changes it in place through this accessor, and
// the looping meanie script reads the new values the next time it asks.
Ref<QORVector2D> resetPositionOf(qorkit::QORObject& meanie) {
    return meanie.get_metadata().get(RESET_POSITION).asRef<QORVector2D>();
}

}  // namespace

SteppingStones::SteppingStones() = default;
SteppingStones::~SteppingStones() = default;

void SteppingStones::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    type = TYPE_NAME;
}

bool SteppingStones::isSoundMode() const {
    // Without a record this is false, so the mission falls back to look mode.
    return _steppingStoneProperties && _steppingStoneProperties->lookOrSound == "sound";
}

// A record without a word or without the word's GPCs has nothing to spell.
bool SteppingStones::_playable() const {
    const SteppingStonesProperties* p = _steppingStoneProperties.get();
    // Both lists must be non-empty: activate() takes the front word, and createStones() divides by
    // the number of correct GPCs.
    return p && p->words && !p->words->empty() && p->correctGPCs && !p->correctGPCs->empty() && p->gpcs &&
           !p->gpcs->empty();
}

void SteppingStones::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    // Anything but a reference clears the record, which makes _playable() false and lets
    // activate() skip the crossing.
    _steppingStoneProperties = properties.isRef() ? properties.asRef<SteppingStonesProperties>() : nullptr;
}

void SteppingStones::added() {
    Mission::added();
    givesTreasure = false;
    _monsterStartPosition.reset();
    _buildScripts();
}

// The mission holds these scripts, so they reach it through a plain pointer.
void SteppingStones::_buildScripts() {
    SteppingStones* self = this;
    const bool sound = isSoundMode();
    auto lock = [self] { self->interactionLock = true; };

    // One script serves every meanie, so its steps take the meanie as an argument instead of
    // capturing it. A cycle is one second of fading in, one of rising, one of fading out, then a
    // pause of meanieCount seconds: with 3 meanies it repeats every 6 seconds.
    _meanieScript = qorkit::make<QORScript>();
    _meanieScript->label("start")
        .run([](qorkit::QORObject& meanie) {
            Ref<QORVector2D> at = resetPositionOf(meanie);
            QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
            if (at) meanie.setPosition(at->x, at->y);
            meanie.set_alpha(1);
            QORAnimator::end();
        })
        .wait(1)
        .playAnim("hostile")
        .run([self](qorkit::QORObject& meanie) {
            QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
            // Smaller y is higher. correct() puts the starting point half of _meanieMoveHeight
            // below the turtle, so the rise crosses the turtle's level halfway.
            meanie.setPosition(meanie.get_position().x, meanie.get_position().y - self->_meanieMoveHeight);
            QORAnimator::end();
        })
        .wait(1)
        .playAnim("passive")
        .run([](qorkit::QORObject& meanie) {
            QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
            meanie.set_alpha(0);
            QORAnimator::end();
        })
        .wait(1)
        .run([](qorkit::QORObject& meanie) {
            // Moved outside an animation while the meanie is transparent, so its return to the
            // bottom is not seen.
            if (Ref<QORVector2D> at = resetPositionOf(meanie)) meanie.setPosition(at->x, at->y);
        })
        .wait(_steppingStoneProperties ? _steppingStoneProperties->meanieCount : 0)
        .repeat(-1, std::string("start"));

    // The common end of every intro and hint: it gives input back, lets meanies hit again and
    // frees the balloon. It is made before the scripts below because they take its pointer while
    // they are being built; a script that skipped it would leave interactionLock set.
    _promptForAction = qorkit::make<QORScript>();
    _promptForAction->exec([self] {
        self->interactionLock = false;
        self->_recentlyHitMeanie = false;
        kqcore::Audio::good();
        if (self->_balloon) self->_balloon->busy = false;
    });

    // Look mode speaks the word, because its letters are hidden; sound mode uncovers the letters
    // instead, because there the turtles do the speaking. Built before _intro, which chains into
    // it.
    _listenIntro = qorkit::make<QORScript>();
    _listenIntro->exec(lock)
        .playSound(narration(sound ? "narr_TapOnTurtlesToMakeWordInTheBalloon.wav" : "narr_TapOnTurtlesToMakeWord.wav"))
        .wait()
        .exec([self, sound] {
            if (!self->_balloon) return;
            if (!sound) {
                self->_balloon->say();
                return;
            }
            self->_showWholeWord();
            kqcore::Audio::collect();
            self->_balloon->view->pulse();
        })
        .wait(1)
        .runScript(_promptForAction.get());

    _intro = qorkit::make<QORScript>();
    _intro->exec(lock).playSound(narration("narr_EnchantedSteppingStones.wav")).wait().runScript(_listenIntro.get());

    // The hint restart() runs in look mode: the word is spoken again, since the child has to spell
    // from hearing it.
    _listenFail = qorkit::make<QORScript>();
    _listenFail->exec(lock)
        .playSound(narration("narr_WrongSpell.wav"))
        .wait()
        .playSound(narration("narr_ListenToTheWordCarefully.wav"))
        .wait()
        .exec([self] {
            if (self->_balloon) self->_balloon->say();
        })
        .wait(1)
        .playSound(narration("narr_SpellItOutByJumping.wav"))
        .wait()
        .runScript(_promptForAction.get());

    // The hint restart() runs in sound mode: the written word is shown again, since the child has
    // to spell from reading it.
    _readFail = qorkit::make<QORScript>();
    _readFail->exec(lock)
        .playSound(narration("narr_WrongSpell.wav"))
        .wait()
        .playSound(narration("narr_ReadTheWordCarefully.wav"))
        .wait()
        .exec([self] {
            self->_showWholeWord();
            kqcore::Audio::collect();
        })
        .wait(0.3)
        .playSound(narration("narr_SpellItOutByJumping.wav"))
        .wait()
        .runScript(_promptForAction.get());

    // Runs while the monster is already being thrown back to its last right turtle.
    _hitMeanie = qorkit::make<QORScript>();
    _hitMeanie->exec(lock).playSound(narration("narr_HitMeanie.wav")).wait().runScript(_promptForAction.get());
}

void SteppingStones::_showWholeWord() {
    if (!_balloon) return;
    // The argument is how much of the text stays visible: 0 hides it all, correct() passes 1 after
    // the first column, and the full length leaves nothing hidden. A missing text counts as length
    // 0.
    _balloon->view->hideText(static_cast<int>(_balloon->view->get_text().value_or("").size()));
}

void SteppingStones::activate(kqcore::monster::Monster* monster) {
    // Walking out of the mission's radius and back in must not lay the crossing out twice.
    if (_missionState != IDLE) return;
    // The base is activated before the playable check, so that even a skipped crossing completes
    // as a started mission.
    Mission::activate(monster);
    _monster = Ref<kqcore::monster::Monster>(monster);
    if (!_playable()) {
        // Nothing to spell: the room's way on opens rather than leaving the child stuck.
        kqcore::Log::warn("Stepping stones without a word, its GPCs or turtles: the crossing is skipped");
        // No turtle or meanie has been made yet; completed() copes, as it tests _objects and finds
        // _meanies empty.
        completed();
        return;
    }
    const double x = get_position().x, y = get_position().y;
    _entryPoint = qorkit::make<WorldObject>(Ref<qorkit::RefCounted>());
    addObject(_entryPoint.get());
    _entryPoint->setPosition(x + ENTRY_OFFSET, y);
    _exitPoint = qorkit::make<WorldObject>(Ref<qorkit::RefCounted>());
    if (world) world->add(_exitPoint.get());
    _exitPoint->setPosition(x + EXIT_OFFSET, y);
    // Needs _entryPoint in place, because the turtles are positioned relative to it.
    createStones();

    const Ref<kqcore::phonics::WordData>& word = _steppingStoneProperties->words->front();
    _balloon = qorkit::make<objects::Balloon>(nullptr, word, 0);
    if (world) world->add(_balloon.get());
    _balloon->setPosition(_entryPoint->get_position().x, _entryPoint->get_position().y);
    _balloon->delegate = this;
    _balloon->set_directlyActivatable(true);
    // Stays busy until _promptForAction clears it at the end of the introduction.
    _balloon->busy = true;
    // Only split digraphs count, where the two letters of one sound stand apart, like a and e in
    // "make". Such a word gets a breaker, kept transparent until crossedSteppingStones() swaps it
    // in for the balloon's text.
    for (const Ref<kqcore::phonics::GPCData>& gpc : word->gpcs())
        _wordContainsDigraph = _wordContainsDigraph || (gpc && gpc->isSplitDigraph);
    if (_wordContainsDigraph) {
        _balloonBreaker = qorkit::make<kqcore::phonics::WordBreaker>(word);
        _balloonBreaker->setPosition(0, -75);
        _balloonBreaker->set_alpha(0);
        _balloonBreaker->set_zIndex(_balloon->view->get_zIndex());  // drawn with the word it breaks, over it
        _balloon->addObject(_balloonBreaker.get());
    }
    // Hidden in both modes at first; in sound mode _listenIntro uncovers the word.
    _balloon->view->hideText(0);

    for (int i = 0; i < _steppingStoneProperties->meanieCount; ++i) _createMeanie(i);
    setMonsterUserControlled(true);
    // The cast yields null when there is no delegate or it does not control a camera, and the
    // camera is then left alone.
    if (auto* cameras = dynamic_cast<kqcore::world::ICameraControlDelegate*>(_delegate))
        if (kqcore::world::CameraController* camera = cameras->get_cameraController()) camera->setTarget(monster, 0.5);
}

// A meanie waits unseen at its starting point (a finite place, so depth sorting and culling stay
// sound) until its cycle begins, i seconds after the activation.
void SteppingStones::_createMeanie(int i) {
    Ref<WorldObject> meanie = qorkit::make<WorldObject>(Ref<qorkit::RefCounted>());
    meanie->visual->setAsset(qorkit::assets::QORAssets::getGraphic(std::string(MEANIE), "level_cache"));
    // Each meanie gets its own vector, which correct() moves to the gap ahead of the monster.
    meanie->get_metadata().set(RESET_POSITION, qorkit::Dynamic(qorkit::make<QORVector2D>(0, 0)));
    meanie->setPosition(0, 0);
    meanie->set_alpha(0);
    if (world) world->add(meanie.get());
    _meanies->push_back(meanie);
    Ref<QORScript> start = qorkit::make<QORScript>();
    SteppingStones* self = this;
    // The staggered start makes the meanies rise one after another: meanie 0 at once, meanie 2 two
    // seconds later. The mission may complete during the wait, hence the check that the meanie is
    // still in a world.
    start->wait(i).exec([self, meanie] {
        if (meanie->world) meanie->run(self->_meanieScript);
    });
    run(start);
}

// Reads the flat GPC list in threes, one column per three entries, with rows 100 above, level with
// and 100 below the entry point. With 3 correct GPCs the spacing is 250, so the columns stand 170,
// 420 and 670 to the right of the entry.
void SteppingStones::createStones() {
    _objects.emplace();
    _correctObjects.emplace();
    const auto& correctGPCs = *_steppingStoneProperties->correctGPCs;
    _spacing = COLUMNS_WIDTH / static_cast<double>(correctGPCs.size());
    const QORVector2D entry = _entryPoint->get_position();
    int column = 0, row = 0;
    for (const Ref<kqcore::phonics::GPCData>& gpc : *_steppingStoneProperties->gpcs) {
        Turtle turtle = createSteppingStone(column, gpc);
        if (world) world->add(turtle.get());
        _objects->push_back(turtle);
        // landed() looks up _correctObjects by column, so the data must give each column exactly
        // one GPC equal to the word's GPC at that place. The bound check covers lists with more
        // columns than the word has GPCs.
        if (column < static_cast<int>(correctGPCs.size()) && gpc == correctGPCs[static_cast<std::size_t>(column)])
            _correctObjects->push_back(turtle);
        turtle->setPosition(entry.x + 170 + column * _spacing, entry.y - 100 + row * 100);
        if (row == 2) {
            ++column;
            row = 0;
        } else {
            ++row;
        }
    }
}

SteppingStones::Turtle SteppingStones::createSteppingStone(int column, const Ref<kqcore::phonics::GPCData>& gpc) {
    Turtle turtle = qorkit::make<CapsuleView>(gpc, CapsuleView::CONTENT_TEXT, 80, 80);
    turtle->visual->set_anchor(9);
    // The index holds the column, not the place in _objects; grouping, the choice of next turtle
    // and the check on landing all rely on that.
    turtle->index = column;
    // Starts transparent, and update() ignores turtles whose alpha is not 1, so a column cannot be
    // chosen before it is revealed.
    turtle->set_alpha(0);
    Ref<qorkit::QORObject> shell = qorkit::make<qorkit::QORObject>(
        qorkit::assets::QORAssets::getGraphic(std::string(TURTLE), "level_cache"));
    shell->set_flipHorizontal(true);
    shell->set_zIndex(-1);
    shell->setPosition(15, 15);
    turtle->addObject(shell.get());
    // State 1 is the highlight handleLookOrSound() gives to the turtle being pointed at.
    turtle->addBackgroundVariantState(1, 0xFEEE07);
    turtle->set_zIndex(10);
    if (isSoundMode()) turtle->hideText();
    return turtle;
}

void SteppingStones::arrivedAtStart(kqcore::monster::Monster* monster) {
    if (!_monster) _monster = Ref<kqcore::monster::Monster>(monster);
    // Held through the introduction that follows, until _promptForAction releases it.
    interactionLock = true;
    makeGroupOfStonesVisible(0, true, nullptr);
    if (_monster) {
        _monster->set_drone(true);
        if (_balloon) _monster->set_carrying(_balloon.get());
        _monster->set_facing(6);
        if (_monster->visual) _monster->visual->play("standing");
    }
    makeGroupOfStonesVisible(0, true, nullptr);
    if (_introHasBeenPlayedForThisInstance) {
        run(_listenIntro);
    } else {
        run(_intro);
        _introHasBeenPlayedForThisInstance = true;
    }
}

// Fades a whole column in or out. correct() uses the exception to keep the turtle under the
// monster visible while its neighbours vanish; a column without turtles is simply a no-op, as
// after the last one.
void SteppingStones::makeGroupOfStonesVisible(int column, bool visible, const CapsuleView* except) {
    if (!_objects) return;
    for (const Turtle& turtle : *_objects)
        if (turtle->index == column && turtle.get() != except) makeStoneVisible(*turtle, visible);
}

void SteppingStones::makeStoneVisible(CapsuleView& stone, bool visible) {
    QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
    stone.set_alpha(visible ? 1 : 0);
    QORAnimator::end();
}

// Builds the closing script first, then either runs it at once or puts the word-breaking show
// before it. The show lasts 4 seconds and the closing script another 1.5 before completed().
void SteppingStones::crossedSteppingStones() {
    SteppingStones* self = this;
    Ref<QORScript> finish = qorkit::make<QORScript>();
    finish->wait(1)
        .exec([self] {
            if (!self->_monster) return;
            // The cast leaves alone anything carried that is not a balloon. The balloon speaks
            // before it is let go.
            if (auto* balloon = dynamic_cast<objects::Balloon*>(self->_monster->carrying.get())) {
                balloon->say();
                self->_monster->set_carrying(nullptr);
            }
        })
        .wait(0.5)
        .exec([self] {
            if (self->_monster) {
                self->_monster->set_collidable(true);
                self->_monster->set_drone(false);
            }
            kqcore::Audio::good();
            self->completed();
        });
    // The show only suits a word with a split digraph, spelled in look mode.
    if (!_balloonBreaker || isSoundMode()) {
        run(finish);
        return;
    }
    Ref<QORScript> split = qorkit::make<QORScript>();
    split->wait(1)
        .exec([self] {
            QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
            self->_balloon->view->set_alpha(0);
            self->_balloonBreaker->set_alpha(1);
            QORAnimator::end();
            self->_balloonBreaker->setExpanded(true, true);
            kqcore::Audio::pop();
        })
        .wait(1)
        .exec([self] {
            self->_balloonBreaker->collapseSplitDigraphs(true);
            kqcore::Audio::pop();
        })
        .wait(1)
        .exec([self] {
            self->_balloonBreaker->setExpanded(false, true);
            kqcore::Audio::pop();
        })
        .wait(1)
        .exec([self, finish] { self->run(finish); });
    run(split);
}

void SteppingStones::completed() {
    if (_objects)
        for (const Turtle& turtle : *_objects) turtle->kill();
    // With _objects empty, update() does nothing more, and a late landing finds no _correctObjects
    // to judge against.
    _objects.reset();
    if (_meanies)
        for (const Ref<WorldObject>& meanie : *_meanies) meanie->kill();
    _meanies.reset();
    _correctObjects.reset();
    interactionLock = false;
    if (_monster) _monster->set_drone(false);
    Mission::completed();
}

void SteppingStones::tappedBalloon(objects::Balloon* balloon, kqcore::monster::Monster*) {
    if (balloon) balloon->say();
}

void SteppingStones::pickedUpBalloon(objects::Balloon* balloon) {
    if (balloon) balloon->removeAttribute(DETECTOR);
}

// ---------------------------------------------------------------------------------------------------
// Play

void SteppingStones::update(double dt) {
    Mission::update(dt);
    // True before activation and after completion, when there is nothing to play.
    if (!_objects || !_monster) return;
    if (!_arrivedAtStart) {
        if (QORVector2D::distance(_monster->get_position(), _entryPoint->get_position()) < WALK_IN_DISTANCE) {
            // The callback holds the mission weakly, so a walk that ends after the mission is gone
            // does nothing.
            _monster->walkTo(_entryPoint->get_position(), [self = qorkit::Weak<SteppingStones>(this)](kqcore::monster::Monster* m) {
                if (Ref<SteppingStones> mission = self.lock()) mission->arrivedAtStart(m);
            });
            // Set when the walk is ordered, not when it ends, so that the order is given once.
            // Input waits for arrivedAtStart(), since the turtles are still transparent.
            _arrivedAtStart = true;
        }
    }
    if (_jumping) {
        // Before any right landing there is no turtle to knock the monster back to: meanies pass.
        if (!_meanies || _meanies->empty() || _recentlyHitMeanie || _restarting || !_lastCorrectStone) return;
        const QORVector2D& at = _monster->get_position();
        for (const Ref<WorldObject>& meanie : *_meanies) {
            const QORVector2D& m = meanie->get_position();
            // Only a meanie ahead of the monster counts. From (100, 0), one at (130, 30) is about
            // 42 away and hits; one at (80, 0) is nearer but already passed.
            if (at.x < m.x && QORVector2D::distance(at, m) < MEANIE_HIT_DISTANCE) {
                if (meanie->visual) meanie->visual->play("hostile");
                meanieHit();
                return;
            }
        }
        return;
    }
    if (!_delegate) return;
    const QORVector2D& pointerAt = _delegate->get_worldInputPosition();
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    const bool touch = qorkit::input::QORInput::get_isTouch();
    const bool press = pointer && pointer->get_justDown();
    for (const Turtle& turtle : *_objects) {
        if (!turtle->hitTest(pointerAt, true)) continue;
        if (turtle->get_alpha() != 1 || interactionLock) continue;
        // From a turtle in column 1 only column 2 can be chosen, so no column is skipped or
        // repeated.
        if (_landingStone && turtle->index != _landingStone->index + 1) continue;
        // A finger's position arrives one update before its press counts: were that update taken
        // for pointing, every first touch would select its turtle and the press would jump at once.
        if (touch && !press) continue;
        // Has to run before _mouseOver changes below, because it compares the turtle with the
        // previous one.
        handleLookOrSound(turtle);
        // A mouse press jumps at once, as does a touch in look mode. Touch in sound mode takes two
        // taps: the first speaks the turtle and stores it in _mouseOver, the second finds it there
        // and jumps.
        if (press && (!touch || !isSoundMode() || turtle == _mouseOver)) {
            jumpTo(turtle);
            _mouseOver = turtle;
        } else if (_landingStone || turtle->index == 0) {
            _mouseOver = turtle;
        }
    }
}

void SteppingStones::handleLookOrSound(const Turtle& stone) {
    if (interactionLock || !isSoundMode()) return;
    // Staying on the same turtle does not make it speak again at every update.
    if ((!_landingStone && stone->index != 0) || stone == _mouseOver) return;
    stone->say(false);
    stone->pulse();
    stone->set_backgroundState(1);
    if (_mouseOver) _mouseOver->set_backgroundState(0);
}

void SteppingStones::jumpTo(const Turtle& stone) {
    _monster->jumpTo(stone->get_position(), false, [self = qorkit::Weak<SteppingStones>(this)] {
        if (Ref<SteppingStones> mission = self.lock()) mission->landed();
    });
    _jumping = true;
    // Set at take-off: during the jump it is the target, afterwards the turtle the monster stands
    // on.
    _landingStone = stone;
    interactionLock = true;
}

void SteppingStones::landed() {
    _jumping = false;
    if (!_landingStone || !_correctObjects) return;
    const auto column = static_cast<std::size_t>(_landingStone->index);
    if (column < _correctObjects->size() && (*_correctObjects)[column] == _landingStone) correct();
    else incorrect();
}

void SteppingStones::correct() {
    // The turtle meanieHit() throws the monster back to. Landing there again passes through
    // landed() and repeats this method for the same column.
    _lastCorrectStone = _landingStone;
    kqcore::Audio::collect();
    const int column = _landingStone->index;
    makeGroupOfStonesVisible(column, false, _landingStone.get());
    makeGroupOfStonesVisible(column + 1, true, nullptr);
    if (!isSoundMode() && _balloon) _balloon->view->hideText(column + 1);
    // The last letter is in place, so the monster leaps on to the far bank. _jumping stays false
    // for this leap, so update() does not test it against meanies.
    if (column == _correctObjects->back()->index) {
        _monster->jumpTo(_exitPoint->get_position(), false, [self = qorkit::Weak<SteppingStones>(this)] {
            if (Ref<SteppingStones> mission = self.lock()) mission->crossedSteppingStones();
        });
    }
    const QORVector2D& at = _landingStone->get_position();
    if (_meanies)
        for (const Ref<WorldObject>& meanie : *_meanies)
            if (Ref<QORVector2D> reset = resetPositionOf(*meanie))
                reset->set(at.x + _spacing * 0.5, at.y + _meanieMoveHeight * 0.5);
    interactionLock = false;
}

void SteppingStones::incorrect() {
    // Keeps meanies from hitting the monster on its way back to the start.
    _restarting = true;
    if (!isSoundMode() && _balloon) _balloon->view->hideText(0);
    const int column = _landingStone->index;
    if (column != 0) makeGroupOfStonesVisible(column, false, nullptr);
    _monster->jumpTo(_entryPoint->get_position(), false, [self = qorkit::Weak<SteppingStones>(this)] {
        if (Ref<SteppingStones> mission = self.lock()) mission->restart();
    });
    // interactionLock is still set from jumpTo() and stays so until the hint script ends.
    _jumping = true;
}

void SteppingStones::restart() {
    _jumping = false;
    // Hiding comes before showing: after a mistake in column 0 both calls concern the same
    // turtles, and the later one has to win.
    if (_landingStone) makeGroupOfStonesVisible(_landingStone->index, false, nullptr);
    makeGroupOfStonesVisible(0, true, nullptr);
    _landingStone.reset();
    run(isSoundMode() ? _readFail : _listenFail);
    _restarting = false;
}

void SteppingStones::meanieHit() {
    if (!_lastCorrectStone) return;
    // Set before the jump back, so the meanie still close by does not hit again at the next
    // update; _promptForAction clears it.
    _recentlyHitMeanie = true;
    run(_hitMeanie);
    jumpTo(_lastCorrectStone);
}

}  // namespace kq3::world::missions
