// FrontEndController: construction, the screen stack, transitions and input blocking, layout.
#include "vuz/FrontEndController.h"

#include "kqui/RoundButton.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/tween/QORTween.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "vuz/FrontEndOptions.h"

#include <algorithm>

namespace vuz {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

// A black square anchored at its top-left corner.
Ref<QORObject> blackCover() {
    // The 100 by 100 size is only a start: FrontEndController::resize stretches both covers to the
    // longer side of the screen.
    auto draw = qorkit::make<qorkit::sys::flash::Draw>(0xFF000000u);
    draw->rectangle(0, 0, 100, 100);
    auto obj = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(draw));
    if (obj->visual) obj->visual->setAnchor(0, 0);
    return obj;
}

// Compares by identity: two separate objects that look the same do not match.
bool contains(const ScreenEntry::Components& list, const QORObject* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const Ref<QORObject>& o) { return o.get() == obj; });
}

}  // namespace

FrontEndController::~FrontEndController() = default;

// Wraps a member function as an animation callback. It holds the controller weakly, so a
// transition that ends after the controller is gone does nothing.
std::function<void(QORObject*)> FrontEndController::_step(void (FrontEndController::*member)(QORObject*)) {
    qorkit::Weak<FrontEndController> self(this);
    return [self, member](QORObject* obj) {
        if (FrontEndController* c = self.get()) (c->*member)(obj);
    };
}

// Builds the parts in the order they depend on each other: the covers before resize, which sizes
// them, and the style before the back button, which is drawn with it.
void FrontEndController::init(double width, double height, const Dynamic& options) {
    QORObject::init(Ref<qorkit::RefCounted>());
    // Options that are not an object become an empty one, so the lookups below simply find nothing
    // and the defaults stay.
    Dynamic opts = options.isObject() ? options : Dynamic::object();
    if (opts.get("defaultTransition").isNumber()) defaultTransition = opts.get("defaultTransition").asInt();
    _loadingImg = qorkit::assets::QORAssets::getGraphic(std::string("kqoog/assets/icon_loading.png"));
    _cacheTag = FrontEndOptions::text(opts, "cacheTag");

    // This is the listener that incTransition and decTransition switch off and on to block input.
    auto listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener);

    _overlay = blackCover();
    if (_overlay->visual) {
        _overlay->visual->set_shareOwnerTransform(false);
        _overlay->visual->set_alpha(0.8);
    }
    auto overlayListener = qorkit::make<qorkit::ui::QORUIEventListener>();
    qorkit::Weak<FrontEndController> self(this);
    overlayListener->onInputUp.connect([self](qorkit::ui::QORUIEvent* e) {
        if (FrontEndController* c = self.get()) c->overlayActivate(e);
    });
    _overlay->add(overlayListener);

    _fadeOverlay = blackCover();
    _fadeOverlay->set_zIndex(FADE_Z);

    resize(width, height);

    // A base font size that is missing or not a number is passed as nullopt, leaving the choice to
    // createDefaultStyle.
    Dynamic base = opts.get("baseFontSize");
    style = VuzUtils::createDefaultStyle(base.isNumber() ? std::optional<double>(base.asFloat()) : std::nullopt,
                                         FrontEndOptions::text(opts, "logoPath"), _cacheTag);
    // Every label and button of the front end is drawn with this one font.
    style.get("font").asRef<qorkit::text::QORBitmapFont>()->requireUsable();

    auto back = createRoundButton(style, "kqoog/assets/icon_back.png",
                                  [self](qorkit::ui::QORUIEvent* e) {
                                      if (FrontEndController* c = self.get()) c->backButtonActivated(e);
                                  });
    _backButton = addAlignedObject(Ref<QORObject>(back.get()), 0, 0, 0, 0);
    // Starts off display; updateBackButtonVisibility adds it again once the stack holds two
    // entries.
    _backButton->obj->kill();
}

// Sorts components for a change of screen. With old {x, y} and incoming {y, z}, outgoing is {x}
// and shared is {y}, so y stays in place while x leaves and z arrives. If the new screen has no
// components, all the old ones go out. Without an old screen hasOutgoing is false.
void FrontEndController::_splitComponents(const ScreenEntry* old, const Components& incoming, Components& outgoing,
                                          Components& shared, bool& hasOutgoing) {
    outgoing.clear();
    shared.clear();
    hasOutgoing = false;
    if (!old) return;
    hasOutgoing = true;
    outgoing = old->screenComponents;
    if (old->screenComponents.empty() || incoming.empty()) return;
    outgoing.clear();
    for (const auto& c : old->screenComponents)
        if (!contains(incoming, c.get())) outgoing.push_back(c);
    for (const auto& c : incoming)
        if (contains(old->screenComponents, c.get())) shared.push_back(c);
}

// Dismisses the current screen, stacks the new entry and presents it. The order matters: a refusal
// by onDismiss must come before the stack changes, and presentScreen reads the stack size to
// decide whether the back button takes part in the layout. Returns the screen then current, which
// after a refusal is still the old one.
ScreenEntry* FrontEndController::transitionToScreen(const std::string& id, const Ref<QORObject>& obj,
                                                    const TransitionOptions& options,
                                                    const Components& screenComponents, int opts,
                                                    std::function<void(ScreenEntry&)> onPresent,
                                                    std::function<bool(ScreenEntry&, bool)> onDismiss) {
    // A counted reference, because the old entry may drop out of the stack below and is still
    // handed to onScreenChange.
    EntryRef old = _curScreen;
    Components outgoing, shared;
    EntryRef entry;
    if (!_suspendNextTransition) {
        bool hasOutgoing = false;
        _splitComponents(old.get(), screenComponents, outgoing, shared, hasOutgoing);
        if (!removeScreenInstance(old.get(), options, hasOutgoing ? &outgoing : nullptr, false)) return old.get();
        if (opts & ScreenEntry::SCREEN_OPT_REUSE) {
            int i = getIndexOfMostRecentScreenInStackWithId(id);
            if (i >= 0) {
                entry = _stack[static_cast<std::size_t>(i)];
                // Cuts the found entry off together with everything above it; addToStack then puts
                // it back on top. Reusing A in [A, B, C] empties the stack, and it ends as [A].
                _stack.resize(static_cast<std::size_t>(i));
            }
        }
    }
    if (entry) {
        // A reused entry keeps its own styles, callbacks, components and opts; only the object is
        // replaced, and only when one is given.
        if (obj) entry->obj = obj;
    } else {
        entry = qorkit::make<ScreenEntry>();
        entry->id = id;
        entry->obj = obj;
        entry->styleIn = options.styleIn;
        entry->styleOut = options.styleOut;
        entry->screenComponents = screenComponents;
        entry->onPresent = std::move(onPresent);
        entry->onDismiss = std::move(onDismiss);
        entry->opts = opts;
    }
    addToStack(entry);
    // A suspended transition only stacks the entry: the screen on display is neither dismissed nor
    // replaced. The flag serves for one call.
    if (_suspendNextTransition) {
        _suspendNextTransition = false;
        return _curScreen.get();
    }
    _curScreen = entry;
    presentScreen(entry.get(), options, shared);
    if (onScreenChange) onScreenChange(entry.get(), old.get());
    return _curScreen.get();
}

// A transient entry on top is replaced rather than covered, so going back never returns to it:
// adding B to [A, T] with T transient gives [A, B].
void FrontEndController::addToStack(const EntryRef& entry) {
    if (!entry) return;
    if (!_stack.empty() && (_stack.back()->opts & ScreenEntry::SCREEN_OPT_TRANSIENT)) _stack.back() = entry;
    else _stack.push_back(entry);
    updateBackButtonVisibility();
}

// Animates a screen and its components out; each is killed by transitionOutComplete when its
// animation ends. A null components list means the entry's own. Returns true when there is nothing
// to remove, and false only when onDismiss refuses, which happens before any animation or count
// has started.
bool FrontEndController::removeScreenInstance(ScreenEntry* entry, const TransitionOptions& options,
                                              const Components* components, bool isBack) {
    if (!entry || !entry->obj) return true;
    if (entry->onDismiss && !entry->onDismiss(*entry, isBack)) return false;
    const Components& list = components ? *components : entry->screenComponents;
    // Loops over a copy, so a callback that changes the entry's list cannot invalidate the
    // iteration.
    for (const auto& c : Components(list)) {
        AlignedObject* a = getAlignedObjectForObject(c.get());
        // The style taken out as a plain int: an optional copied from one of two others read to an
        // optimiser as possibly unset.
        const int style = !a ? 0 : a->styleOut ? *a->styleOut : a->styleIn.value_or(0);
        incTransition();
        VuzUtils::applyStyle(c.get(), style, nullptr, false, _step(&FrontEndController::transitionOutComplete));
    }
    // Counted before applyStyle: should the completion run at once, decTransition stops at 0 and a
    // later increment would leave input blocked.
    incTransition();
    // The first style that is set wins: the caller's style for the leaving screen, the entry's out
    // style, its in style, then the caller's in style. A style of 0 counts as set.
    std::optional<int> s = options.styleCurOut;
    if (!s) s = entry->styleOut;
    if (!s) s = entry->styleIn;
    if (!s) s = options.styleIn;
    VuzUtils::applyStyle(entry->obj.get(), _styleOrDefault(s), options.funcOut, false,
                         _step(&FrontEndController::transitionOutComplete));
    return true;
}

// Lays the screen out, then brings it in along with those of its components that are not already
// on display. The entry must be in the stack before this is called.
void FrontEndController::presentScreen(ScreenEntry* entry, const TransitionOptions& options,
                                       const Components& sharedComponents) {
    if (!entry || !entry->obj) return;
    _safeY = 0;
    _safeHeight = _height;
    for (const auto& c : entry->screenComponents) {
        AlignedObject* a = getAlignedObjectForObject(c.get());
        // A component at the top edge and strictly between the left and right edges, such as a
        // centred logo, reserves SAFE_TOP for itself. Corner components, with alignX 0 or 1, do
        // not.
        if (a && a->alignX > 0 && a->alignX < 1 && a->alignY == 0) {
            _safeY = SAFE_TOP;
            _safeHeight = _height - SAFE_TOP;
            break;
        }
    }
    int in = _styleOrDefault(options.styleIn);
    layoutScreenObj(entry->obj.get());
    if (!entry->screenComponents.empty()) {
        std::vector<AlignedRef> layout;
        if (_stack.size() > 1 && _backButton) layout.push_back(_backButton);
        double d = options.componentDelay.value_or(0);
        int k = 0;
        for (const auto& c : Components(entry->screenComponents)) {
            AlignedObject* a = getAlignedObjectForObject(c.get());
            if (a) layout.push_back(AlignedRef(a));
            // A shared component still takes part in the layout, but is not added or animated
            // again and uses up no step of the stagger.
            if (contains(sharedComponents, c.get())) continue;
            addObject(c.get());
            incTransition();
            std::optional<int> s = options.componentStyleIn;
            if (!s && a) s = a->styleIn;
            VuzUtils::applyStyle(c.get(), s.value_or(0), nullptr, true, _step(&FrontEndController::transitionInComplete),
                                 d + 0.05 * k);
            // New components start 0.05 apart: with a delay of 0 the first three begin at 0, 0.05
            // and 0.1.
            ++k;
        }
        layoutAlignedObjects(layout);
    }
    incTransition();
    // Set before the animation starts, so that _layoutCurrentScreen holds back any layout until
    // screenTransitionInComplete clears it.
    _arriving = entry->obj;
    VuzUtils::applyStyle(entry->obj.get(), in, options.funcIn, true,
                         _step(&FrontEndController::screenTransitionInComplete));
}

// Gives the count back first, so input may already be open, and a late press delivered, before
// onPresent runs. The entry is looked up only after that, because the press may have changed the
// stack; an object no longer stacked gets no onPresent and no focus.
void FrontEndController::screenTransitionInComplete(QORObject* obj) {
    decTransition();
    if (obj && obj == _arriving.get()) {
        _arriving = nullptr;
        // Not when it ends because it is leaving already.
        if (_layoutOnArrival && _curScreen && _curScreen->obj.get() == obj) _layoutCurrentScreen(KEYBOARD_SLIDE_TIME);
    }
    ScreenEntry* entry = getScreenInStackForObj(obj);
    if (!entry) return;
    // Keeps the entry alive if onPresent itself removes it from the stack.
    EntryRef keep(entry);
    if (entry->onPresent) entry->onPresent(*entry);
    if (entry->opts & ScreenEntry::SCREEN_OPT_NO_FOCUS) return;
    focusFirstTextField(obj);
}

// The search includes nested children; a screen without a text field is left as it is.
void FrontEndController::focusFirstTextField(QORObject* obj) {
    if (!obj) return;
    if (auto* field = obj->getChildByType<qorkit::ui::QORTextField>(true)) field->focus();
}

void FrontEndController::transitionInComplete(QORObject*) { decTransition(); }

void FrontEndController::transitionOutComplete(QORObject* obj) {
    if (obj) obj->kill();
    decTransition();
}

void FrontEndController::transitionOutCompleteNoDec(QORObject* obj) {
    if (obj) obj->kill();
}

// Each call must be matched by one decTransition. Input is blocked from the first running
// animation to the last, and onTransitioningChange(true) is sent only on the step from 0 to 1.
void FrontEndController::incTransition() {
    if (_listener && _listener->interactionEnabled) _listener->set_interactionEnabled(false);
    if (++_transitionCount == 1 && onTransitioningChange) onTransitioningChange(true);
}

void FrontEndController::decTransition() {
    // Noted before the count drops, so a surplus call at 0 does not report the end of a transition
    // twice.
    const bool lastEnds = _transitionCount == 1;
    _transitionCount = std::max(0, _transitionCount - 1);
    if (_transitionCount == 0 && _listener && !_listener->interactionEnabled) _listener->set_interactionEnabled(true);
    if (lastEnds && onTransitioningChange) onTransitioningChange(false);
    // Tested again because onTransitioningChange may have started a new transition; the press then
    // waits for that one to end.
    if (_transitionCount == 0) _giveLatePress();
}

// Records the latest press made while input is blocked, and carries out the layout that
// setKeyboardHeight put off once the pointer is up.
void FrontEndController::update(double dt) {
    QORObject::update(dt);
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (_transitionCount > 0 && pointer && pointer->get_justDown()) _blockedPressTime = qorkit::QORGame::get_time();
    if (_layoutOnRelease && !(pointer && pointer->get_down())) {
        _layoutOnRelease = false;
        _layoutCurrentScreen(KEYBOARD_SLIDE_TIME);
    }
}

void FrontEndController::_giveLatePress() {
    const std::optional<double> pressed = _blockedPressTime;
    // Cleared before any check, so a press is delivered at most once and one that came too early
    // is dropped.
    _blockedPressTime.reset();
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    auto* notifier = world ? world->getComponent<qorkit::ui::QORUIEventNotifier>() : nullptr;
    if (!pressed || !pointer || !notifier || qorkit::QORGame::get_time() - *pressed > LATE_PRESS_TIME) return;
    // Given as it would have been, had the screen been open: the press, and its release when the
    // pointer is already up again.
    notifier->handleInputMove(*pointer->position);
    notifier->handleInputDown();
    if (!pointer->get_down()) notifier->handleInputUp(*pointer->position);
}

// Goes back to an entry already in the stack, dropping those above it: from [A, B, C] to A leaves
// [A]. Returns false, with the stack as it was, if the entry is null, is not stacked, or the
// current screen refuses to be dismissed.
bool FrontEndController::transitionBackToScreen(ScreenEntry* entry, const TransitionOptions& options) {
    if (!entry) return false;
    auto it = std::find_if(_stack.begin(), _stack.end(), [entry](const EntryRef& e) { return e.get() == entry; });
    if (it == _stack.end()) return false;
    std::size_t i = static_cast<std::size_t>(it - _stack.begin());
    EntryRef old = _curScreen;
    Components outgoing, shared;
    bool hasOutgoing = false;
    _splitComponents(old.get(), entry->screenComponents, outgoing, shared, hasOutgoing);
    if (!removeScreenInstance(old.get(), options, hasOutgoing ? &outgoing : nullptr, true)) return false;
    _curScreen = _stack[i];
    _stack.resize(i + 1);
    // Without a style from the caller, the returning screen prefers its own out style, then its in
    // style, then those of the screen being left.
    std::optional<int> in = options.styleIn;
    if (!in) in = _curScreen->styleOut;
    if (!in) in = _curScreen->styleIn;
    if (!in && old) in = old->styleOut;
    if (!in && old) in = old->styleIn;
    // Only the in style is passed on; the caller's remaining options do not reach presentScreen.
    TransitionOptions present;
    present.styleIn = _styleOrDefault(in);
    EntryRef current = _curScreen;
    presentScreen(current.get(), present, shared);
    if (onScreenChange) onScreenChange(current.get(), old.get());
    updateBackButtonVisibility();
    return true;
}

// With fewer than two entries the target is null and transitionBackToScreen does nothing.
void FrontEndController::transitionBack(bool animated) {
    ScreenEntry* target = _stack.size() >= 2 ? _stack[_stack.size() - 2].get() : nullptr;
    if (animated) {
        transitionBackToScreen(target);
        return;
    }
    TransitionOptions at_once;
    at_once.styleIn = 0;
    at_once.styleOut = 0;
    transitionBackToScreen(target, at_once);
}

bool FrontEndController::transitionBackToScreenId(const std::string& id, const TransitionOptions& options) {
    ScreenEntry* entry = getMostRecentScreenInStackWithId(id);
    return entry && transitionBackToScreen(entry, options);
}

void FrontEndController::backButtonActivated(qorkit::ui::QORUIEvent*) { transitionBack(true); }

// Leaves _curScreen alone: the screen stays on display and is still dismissed by the next
// transitionToScreen.
void FrontEndController::clearStack() {
    _stack.clear();
    updateBackButtonVisibility();
}

ScreenEntry* FrontEndController::getMostRecentScreenInStackWithId(const std::string& id) const {
    int i = getIndexOfMostRecentScreenInStackWithId(id);
    return i < 0 ? nullptr : _stack[static_cast<std::size_t>(i)].get();
}

// Searches from the top, so for A in [A, B, A] it gives 2; -1 means not found. The test comes
// before the decrement takes effect in the body, which keeps the unsigned index from wrapping on
// an empty stack.
int FrontEndController::getIndexOfMostRecentScreenInStackWithId(const std::string& id) const {
    for (std::size_t i = _stack.size(); i-- > 0;)
        if (_stack[i]->id == id) return static_cast<int>(i);
    return -1;
}

ScreenEntry* FrontEndController::getScreenInStackForObj(const QORObject* obj) const {
    for (std::size_t i = _stack.size(); i-- > 0;)
        if (_stack[i]->obj.get() == obj) return _stack[i].get();
    return nullptr;
}

bool FrontEndController::currentScreenHasId(const std::string& id) const { return _curScreen && _curScreen->id == id; }

// Pops the back button in when the stack reaches two entries and out when it falls below. A call
// that changes nothing returns early and starts no animation.
void FrontEndController::updateBackButtonVisibility() {
    if (!_backButton) return;
    bool wanted = _stack.size() >= 2;
    if (wanted == _backButtonShown) return;
    // A button still popping out is on display but already gone: the wanted state is kept here, and a
    // pop still running ends first, so its count is given back and its kill still fits the state.
    QORObject* button = _backButton->obj.get();
    if (button->world && button->world->tween) button->world->tween->removeTweensForObject(button, nullptr, true, true);
    // Set only after the running tweens are ended, since their completion reads this flag to
    // decide whether to kill the button.
    _backButtonShown = wanted;
    if (wanted && !button->world) addObject(button);
    incTransition();
    qorkit::Weak<FrontEndController> self(this);
    VuzUtils::applyStyle(button, TransitionOptions::TRANSITION_POP, nullptr, wanted, [self](QORObject* obj) {
        FrontEndController* c = self.get();
        if (!c) return;
        if (!c->_backButtonShown && obj) obj->kill();
        c->decTransition();
    });
}

// Centres an object in the safe area, or puts its top at _safeY when alignTop is set. The bounds
// come from its rectangular shape if it has one, otherwise from its measured content. For a 1120
// by 600 box with origin (0, 0) in a 1500 by 1125 area, the position is (190, 262.5).
void FrontEndController::layoutScreenObj(QORObject* obj, bool alignTop) {
    if (!obj) return;
    qorkit::geom::QORRect& b = _tempRect;
    if (auto* rect = dynamic_cast<qorkit::geom::QORRect*>(obj->shape.get())) b = *rect;
    else obj->getBounds(b, true, true);
    double scale = 1;
    double y = alignTop ? _safeY - b.y : _safeY + _safeHeight / 2 - (b.y + b.height / 2);
    if (alignTop && _keyboardHeight > 0) {
        // Above the keyboard, as a phone moves its content up: the form shrinks to fit the room
        // left, down to a size still easy to read and tap; the focused field stays in view.
        const double room = _height - _keyboardHeight - KEYBOARD_GAP - _safeY;
        scale = std::clamp(room / std::max(b.height, 1.0), MIN_KEYBOARD_SCALE, 1.0);
        y = _safeY - scale * b.y;
        // Needed only when the form is still too tall at its smallest scale: it is then moved up
        // until the focused field clears the keyboard.
        if (qorkit::ui::QORUIEventListener* focus = _keyFocusListener.get(); focus && focus->owner && b.height * scale > room) {
            qorkit::geom::QORRect field;
            focus->owner->getBoundsInternal(field, false, QORObject::SPACE_WORLD);
            // Turns the field's world position into the object's own units using its present
            // position and scale: a bottom at 900 with the object at 100 and scale 0.8 gives 1000.
            const double fieldBottom = (field.y + field.height - obj->get_position().y) / obj->get_scale().y;
            y = std::min(y, _height - _keyboardHeight - KEYBOARD_GAP - scale * fieldBottom);
        }
    }
    // Only a screen shrunk for the keyboard is scaled here: transitions own the scale otherwise.
    if (scale != 1 || obj == _keyboardScaled.get()) {
        obj->setScale(scale);
        _keyboardScaled = scale != 1 ? obj : nullptr;
    }
    obj->setPosition(_width / 2 - scale * (b.x + b.width / 2), y);
    if (!obj->parent) addObject(obj);
}

// Covers become squares of the longer side, so they fill the screen in either orientation. Every
// aligned object is placed again, including those not on display.
void FrontEndController::resize(double width, double height) {
    _width = width;
    _height = height;
    double m = std::max(width, height);
    for (QORObject* cover : {_overlay.get(), _fadeOverlay.get()})
        if (cover && cover->visual) cover->visual->setSize(m, m);
    _layoutCurrentScreen(0);
    for (const auto& a : _aligned) layoutAlignedObject(a.get());
    layoutCurrentModal();
}

// Walks up the parents; an object does not count as its own child.
bool FrontEndController::objectIsChildOfObject(const QORObject* child, const QORObject* ancestor) {
    if (!child || !ancestor) return false;
    for (const QORObject* p = child->parent; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

// Reacts only to fields inside the current screen. Recording the screen in _curKeyFocusObj is what
// makes the layout that follows align it to the top.
void FrontEndController::handleListenerKeyFocus(qorkit::ui::QORUIEventListener* listener) {
    if (!listener || !_curScreen || !_curScreen->obj) return;
    QORObject* screen = _curScreen->obj.get();
    if (!objectIsChildOfObject(listener->owner, screen)) return;
    _curKeyFocusObj = screen;
    _keyFocusListener = listener;
    _lastFieldFocus = listener;
    _layoutCurrentScreen(0.2);
}

// Starts no layout itself, so the form stays where it is until the next one, such as the
// keyboard's change of height.
void FrontEndController::handleListenerLostKeyFocus(qorkit::ui::QORUIEventListener*) {
    _curKeyFocusObj = nullptr;
    _keyFocusListener = nullptr;
}

void FrontEndController::setKeyboardHeight(double height) {
    if (height == _keyboardHeight) return;
    const bool going = height < _keyboardHeight;
    // Stored before the possible early return, so the layout put off until release already uses
    // the new height.
    _keyboardHeight = height;
    // A press on the form's button takes the focus from the field and the keyboard goes: the form
    // stays under the finger until it is let go, or the release would miss the button.
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (going && pointer && pointer->get_down()) {
        _layoutOnRelease = true;
        return;
    }
    _layoutCurrentScreen(KEYBOARD_SLIDE_TIME);
}

// A glide of 0 places the screen at once; a positive one wraps the layout in a QORAnimator start
// and end, which must stay paired.
void FrontEndController::_layoutCurrentScreen(double glide) {
    QORObject* screen = _curScreen ? _curScreen->obj.get() : nullptr;
    if (!screen) return;
    // A screen still coming in is laid out once it is in: a glide started now would take the place
    // of its arriving animation, whose end (and the input it gives back) would then never come.
    if (screen == _arriving.get()) {
        _layoutOnArrival = true;
        return;
    }
    _layoutOnArrival = false;
    if (glide > 0) qorkit::QORAnimator::start(glide);
    layoutScreenObj(screen, screen == _curKeyFocusObj);
    if (glide > 0) qorkit::QORAnimator::end();
}

// Fades the screen to black over 0.5 and then calls onComplete, if there is one. The transition
// count taken here is not given back, so input stays blocked behind the black cover.
void FrontEndController::fadeOut(std::function<void()> onComplete) {
    incTransition();
    _fadeOverlay->set_alpha(0);
    addObject(_fadeOverlay.get());
    qorkit::QORObjectAnim(_fadeOverlay->animate(0.5)).alpha(1).end([onComplete] {
        if (onComplete) onComplete();
    });
}

}  // namespace vuz
