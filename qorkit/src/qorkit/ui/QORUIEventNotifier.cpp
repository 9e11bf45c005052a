// Hover search, press and release, wheel, queued keys and key focus.
#include "qorkit/ui/QORUIEventNotifier.h"

#include "qorkit/QORGroup.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORWorld.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKey.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace qorkit::ui {

using input::QORInput;

// Once per frame, update rebuilds the list of root listeners if it is marked dirty, turns pointer
// state into hover, press, release and wheel signals, and then delivers the queued keys. A press
// makes the hovered listener active, and until release it receives the moves and the wheel in
// place of the hover target. Keys are queued by a keyboard connection that startListening makes
// and stopListening cuts.
QORUIEventNotifier::QORUIEventNotifier() : _event(make<QORUIEvent>()) {}

QORUIEventNotifier::~QORUIEventNotifier() {
    if (_signals)
        for (auto& c : *_signals) c.dispose();
}

void QORUIEventNotifier::added() {
    QORComponent::added();
    // Only the notifier that the world's lookup returns goes on. Another one in the same world
    // keeps _signals empty, which makes its update return early, so events are not sent twice.
    if (!world || world->getComponent<QORUIEventNotifier>() != this) return;
    _signals.emplace();
    _signals->push_back(world->onAdded.connect([this] { startListening(); }));
    _signals->push_back(world->onRemoved.connect([this] { stopListening(); }));
    if (world->game) startListening();
}

void QORUIEventNotifier::removed() {
    QORComponent::removed();
    _hoverFocus = nullptr;
    _active = nullptr;
    if (_signals)
        for (auto& c : *_signals) c.dispose();
    _signals.reset();
    _keySignal.reset();
}

void QORUIEventNotifier::startListening() {
    _hoverFocus = nullptr;
    _active = nullptr;
    // A world handed from one game to another is added again: keys must still arrive once.
    stopListening();
    if (!QORInput::keys() || !_signals) return;
    _keySignal = QORInput::keys()->get_onDown().connect([this](int code, int charCode) { handleKeyDown(code, charCode); });
    // Also listed here so that removed() cuts it along with the world's connections; stopListening
    // takes it out again by slot id.
    _signals->push_back(*_keySignal);
}

void QORUIEventNotifier::stopListening() {
    if (!_keySignal) return;
    _keySignal->dispose();
    if (_signals) {
        const void* slot = _keySignal->_slotId();
        std::erase_if(*_signals, [slot](const core::QORSignalConnection& c) { return c._slotId() == slot; });
    }
    _keySignal.reset();
}

// Stops descending at the first listener on each branch. Listeners nested below it are not roots;
// findHoverFocus reaches them through their ancestor.
void QORUIEventNotifier::findRoots(const QORGroup& group) {
    for (Ref<QORGroup::Node> n = group.head; n; n = n->next) {
        QORObject* object = n->val.get();
        if (auto* listener = object->getComponent<QORUIEventListener>()) {
            if (static_cast<int>(_roots.size()) <= _rootCount)
                _roots.push_back(listener);
            else
                _roots[_rootCount] = listener;
            ++_rootCount;
        } else if (object->children) {
            findRoots(*object->children);
        }
    }
}

// With nothing pressed, the hover search is repeated at the pointer's position, as the objects
// under it may have changed. A pressed listener that is disabled or out of the world is dropped
// without a release signal.
void QORUIEventNotifier::updateFocus() {
    QORUIEventListener* active = _active.get();
    if (!active) {
        if (QORInput::pointer()) handleInputMove(*QORInput::pointer()->position);
    } else if (!active->enabled || !active->world) {
        _active = nullptr;
    }
}

void QORUIEventNotifier::update(double dt) {
    QORComponent::update(dt);
    if (!_signals) return;
    if (_rootCount == -1) {
        _rootCount = 0;
        if (world && world->objects) findRoots(*world->objects);
        // If five roots become three, entries 3 and 4 are nulled so no old raw pointers remain.
        for (std::size_t i = _rootCount; i < _roots.size(); ++i) _roots[i] = nullptr;
    }
    if (!enabled) return;
    input::QORPointer* p = QORInput::pointer();
    if (p) {
        // A press searches again even without movement, because handleInputDown takes whatever
        // _hoverFocus holds.
        if (p->delta->get_length() > 0 || p->get_justDown())
            handleInputMove(*p->position);
        else if (p->hoverMoved && !p->get_down())
            handleInputMove(*p->hoverPosition);
        if (p->get_justDown())
            handleInputDown();
        else if (p->get_justUp())
            handleInputUp(*p->position);
        else if (_active.get() && !p->active)
            handleInputUp(*p->position);
        if (p->wheelDelta != 0) handleWheel(p->wheelDelta);
    }
    if (_keyEventCount > 0) {
        for (int i = 0; i < _keyEventCount; ++i) {
            // Read again for each key, since a handler may move the focus: later keys go to the
            // new listener, and with no focus left the rest are discarded.
            QORUIEventListener* focus = keyFocus.get();
            if (!focus) break;
            focus->onKeyDown.emit(_keyEvents[i].get());
        }
        _keyEventCount = 0;
    }
}

void QORUIEventNotifier::handleInputMove(const geom::QORVector2D& position) {
    _event->position->setFrom(position);
    _event->isTouch = QORInput::get_isTouch();
    if (QORUIEventListener* active = _active.get()) {
        _event->target = active->owner;
        active->onInputMove.emit(_event.get());
        return;
    }
    Ref<QORUIEventListener> old = _hoverFocus.lock();
    QORUIEventListener* best = nullptr;
    // While the list is marked dirty the count is -1, so the loop is skipped and the hover is
    // cleared. This keeps the search away from raw pointers to listeners that may be gone.
    for (int i = 0; i < _rootCount; ++i) best = findHoverFocus(_roots[i]->owner, best, position);
    // Stored before the signals go out, so get_inputIsOver is already false for the listener being
    // left and true for the one being entered.
    _hoverFocus = best;
    if (best == old.get()) return;
    Ref<QORUIEventListener> hover(best);
    if (old) {
        _event->target = old->owner;
        old->onInputExit.emit(_event.get());
    }
    if (hover) {
        _event->target = hover->owner;
        hover->onInputEnter.emit(_event.get());
    }
}

QORUIEventListener* QORUIEventNotifier::findHoverFocus(QORObject* object, QORUIEventListener* best,
                                                       const geom::QORVector2D& position) {
    if (!object) return best;
    auto* listener = object->getComponent<QORUIEventListener>();
    // Turning interaction off also hides everything below this object from the search.
    if (listener && !listener->interactionEnabled) return best;
    // The highest world z-index wins and a tie keeps the earlier find: after a hit at 3, another
    // at 3 is ignored and one at 4 takes over.
    if (listener && (!best || object->get_worldZIndex() > best->owner->get_worldZIndex()) &&
        object->get_worldAlpha() > 0 && object->hitTest(position, false))
        best = listener;
    if (object->children)
        for (Ref<QORGroup::Node> n = object->children->head; n; n = n->next)
            best = findHoverFocus(n->val.get(), best, position);
    return best;
}

void QORUIEventNotifier::handleInputDown() {
    _active = _hoverFocus;
    Ref<QORUIEventListener> active = _active.lock();
    // Pressing empty space passes null, which clears the key focus. A listener that refuses key
    // focus leaves the current one in place.
    setKeyFocus(active.get());
    if (active) {
        _event->target = active->owner;
        active->onInputDown.emit(_event.get());
    }
}

void QORUIEventNotifier::handleInputUp(const geom::QORVector2D& position) {
    Ref<QORUIEventListener> active = _active.lock();
    if (!active) return;
    _event->target = active->owner;
    if (active->owner && active->owner->hitTest(position, false)) {
        active->onInputUp.emit(_event.get());
        _active = nullptr;
    } else {
        active->onInputUpOutside.emit(_event.get());
        // Must be cleared before the move below, which would otherwise go to this listener as a
        // drag and skip the hover search.
        _active = nullptr;
        if (QORInput::pointer()) handleInputMove(*QORInput::pointer()->position);
    }
}

void QORUIEventNotifier::handleWheel(double delta) {
    Ref<QORUIEventListener> receiver = _active.get() ? _active.lock() : _hoverFocus.lock();
    if (!receiver) return;
    _event->target = receiver->owner;
    _event->position->set(0, delta);
    receiver->onInputWheel.emit(_event.get());
}

void QORUIEventNotifier::handleKeyDown(int code, int charCode) {
    if (!enabled) return;
    // Event objects are reused, as only the count is reset; a new one is made when more keys are
    // waiting than ever before.
    if (static_cast<int>(_keyEvents.size()) <= _keyEventCount) _keyEvents.push_back(make<QORUIKeyEvent>());
    bool shift = QORInput::keys() && QORInput::keys()->down(input::QORKey::Shift);
    _keyEvents[_keyEventCount]->init(code, charCode, shift);
    ++_keyEventCount;
}

void QORUIEventNotifier::setKeyFocus(QORUIEventListener* listener) {
    bool wantsKeys = false;
    if (listener) {
        if (!listener->shouldTakeKeyFocus || !listener->interactionEnabled) return;
        wantsKeys = listener->onKeyDown.get_hasConnections();
    } else if (!keyFocus.get()) {
        return;
    }
    input::QORKeyboard* keys = QORInput::keys();
    Ref<QORUIEventListener> old = keyFocus.lock();
    if (listener != old.get()) {
        // Changed before the signals, so a handler asking who has focus gets the new answer.
        keyFocus = listener;
        if (old) {
            old->onLostKeyFocus.emit();
            onLostKeyFocus.emit(old.get());
        }
        // A listener with no onKeyDown connection still becomes the key focus, but onKeyFocus is
        // not emitted and the soft keyboard is dismissed.
        if (wantsKeys) {
            listener->onKeyFocus.emit();
            onKeyFocus.emit(listener);
            if (keys) keys->requestSoftKeyboard();
        } else if (keys) {
            keys->dismissSoftKeyboard();
        }
    } else if (keys) {
        // The focus is unchanged, so only the keyboard request is repeated, without focus signals.
        if (wantsKeys)
            keys->requestSoftKeyboard();
        else
            keys->dismissSoftKeyboard();
    }
}

}  // namespace qorkit::ui
