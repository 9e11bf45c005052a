// The monster-making view's introduction, close-up, completion, idle motion and per-frame step, with the
// spinner's pointer handling (it reads the global pointer: drags, taps and snaps).
#include "kqui/CustomiseMonster.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/display/QORClip.h"
#include "kqui/ObjectSpinner.h"
#include "kqui/RoundButton.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"

#include <cmath>

namespace kqui {

using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

// Drives the monster view from entry to completion: entering either plays a scripted intro or
// opens the first category directly, and the frame step then adds sway, random idle animations and
// spinner input. Scripted and eased moves change the monster object's position and scale, while
// the bob offsets its visual, so the two do not fight. Monster state 2 suspends the whole frame
// step, including the spinner. The spinner input keeps the press point and drag flag between
// frames.
void CustomiseMonster::added() {
    QORObject::added();
    if (_showIntroOutro)
        playIntro(*_monster, _isNewMonster);
    else
        activateCategoryButtonWithIndex(0);
}

// The buttons are scaled to nothing before the script runs, then queued on the same script behind
// the monster's moves so they pop in one after another. Nothing here brings the tick button back
// from alpha 0.
void CustomiseMonster::playIntro(QORObject& target, bool isNewMonster) {
    playNarration(kqcore::Narr::getSound(isNewMonster ? NARR_LETS_MAKE_A_MONSTER : NARR_DO_YOU_WANT_TO_CHANGE_EXISTING));
    _tickButton->set_alpha(0);
    for (const Ref<RoundButton>& b : _categoryButtons) b->setScale(0);
    auto script = make<qorkit::QORScript>();
    script->targetObject(Ref<qorkit::RefCounted>(&target))
        .position(0, MONSTER_Y_POSITION_CLOSEUP)
        .scale(MONSTER_SCALE_CLOSEUP, MONSTER_SCALE_CLOSEUP)
        .playAnim("attention")
        .wait(0.5)
        .wait(2)
        .animate(0.5)
        .scale(MONSTER_SCALE, MONSTER_SCALE)
        .position(0, MONSTER_Y_POSITION)
        .end();
    for (const Ref<RoundButton>& b : _categoryButtons)
        script->targetObject(b).playSound(kqcore::Audio::popSFX(), 0.5).animate(0.2).scale(1, 1).end().wait(0.1);
    run(script);
}

void CustomiseMonster::setMonsterCloseUpMode(bool closeUp, bool animate) {
    // The same flag guards start and end, so the pair stays balanced.
    if (animate) qorkit::QORAnimator::start(0.5);
    _monster->setScale(closeUp ? MONSTER_SCALE_CLOSEUP : MONSTER_SCALE);
    _monster->setPosition(0, closeUp ? MONSTER_Y_POSITION_CLOSEUP : MONSTER_Y_POSITION);
    _monster->set_rotation(0);
    _customisePartsUI->set_alpha(closeUp ? 0 : 1);
    if (animate) qorkit::QORAnimator::end();
}

void CustomiseMonster::playMonsterCompleted(QORObject& monsterObject, QORObject& uiObject, qorkit::Func<void()> onComplete) {
    playNarration(nullptr);
    if (world && world->camera)
        kqcore::Effects::launchFireworks(*world, world->camera->viewportWidth * 0.5, world->camera->viewportHeight * 0.5,
                                         10, 6.28318530718, 1, 0.25, monsterObject.get_zIndex());
    // The fireworks got their z index before this raise, so when monsterObject is _monster it ends
    // up one above them.
    _monster->set_zIndex(_monster->get_zIndex() + 1);
    auto script = make<qorkit::QORScript>();
    script->targetObject(Ref<qorkit::RefCounted>(&uiObject))
        .animate(0.3)
        .alpha(0)
        .end()
        .targetObject(Ref<qorkit::RefCounted>(&monsterObject))
        .playAnim("victory")
        .playSound(kqcore::Narr::getPath(NARR_WELL_DONE), 1)
        .wait(0);
    run(script, std::move(onComplete));
}

// The visual moves between -2 and 2 once every two units of timeAlive, and the object tilts by up
// to 0.04 radians. Inside the bob, phase counts in hundredths of a cycle: 0.0025 is a quarter
// cycle.
void CustomiseMonster::objectBob(QORObject& object, double phase) {
    const double t = object.timeAlive;
    if (object.visual)
        object.visual->setPosition(0, ((std::sin((t * 0.5 + phase * 100) * 6.28318530718) + 1) * 0.5) * 4 - 2);
    object.set_rotation(std::sin(t * 2 + phase * 100) * 0.04);
}

void CustomiseMonster::update(double dt) {
    QORObject::update(dt);
    if (_monster->state == 2) return;
    objectBob(*_monster, 0);
    if (_monster->visual && _monster->visual->get_currentAnimation() == "standing" &&
        _monster->get_timeInCurrentState() > 3) {
        static const std::vector<std::string> idles = {"attention", "wiggle", "hiproll", "tada"};
        _monster->visual->play(qorkit::helpers::QORArrayUtils::random(idles));
        // From 0 the state goes to -1, and from -1 back to 0, so idling alternates between those
        // two and does not reach the suspended state 2.
        _monster->set_state(_monster->state >= 0 ? _monster->state - 1 : _monster->state + 1);
    }
    _updateSpinnerInput();
}

void CustomiseMonster::_updateSpinnerInput() {
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (!pointer || !_currentSpinner) return;
    const qorkit::geom::QORVector2D& at = *pointer->position;
    // An infinite x means that no press on the spinner is pending.
    const bool recorded = !std::isinf(_inputDownAt.x);
    // While the spinner eases to a position, new presses and drags are ignored, but a pending
    // release is still handled below.
    if (!_currentSpinner->get_animating()) {
        if (pointer->get_justDown() && _currentSpinner->hitTest(at)) {
            _inputDownAt.setFrom(at);
        } else if (recorded && std::abs(at.x - _inputDownAt.x) > 10) {
            _draggingSpinner = true;
        }
        if (_draggingSpinner) _currentSpinner->scrollBy(pointer->delta->x);
    }
    // Tests the stored point again instead of `recorded`, so a press and release seen in the same
    // frame still count as a tap.
    if (!pointer->get_justUp() || std::isinf(_inputDownAt.x)) return;
    const double nearest = std::floor(_currentSpinner->scrollPosition + 0.5);
    if (_draggingSpinner) {
        _currentSpinner->setScrollPosition(nearest, 0.2);
    } else {
        // Spinner objects overlap, so the hit with the highest z index wins.
        QORObject* tapped = nullptr;
        for (const Ref<QORObject>& o : _currentSpinner->objects)
            if (o->hitTest(at) && (!tapped || o->get_zIndex() > tapped->get_zIndex())) tapped = o.get();
        if (tapped) {
            kqcore::Audio::pop();
            // The spinner's layout stores each shown object's slot offset from the middle in its
            // state. At position 4, tapping an object with state -2 scrolls to 2.
            _currentSpinner->setScrollPosition(nearest + tapped->state, 0.5);
        }
    }
    _inputDownAt.x = -std::numeric_limits<double>::infinity();
    _inputDownAt.y = 0;
    _draggingSpinner = false;
}

}  // namespace kqui
