/*
 * Builds a button by hanging an input listener on the object and routing that listener's down,
 * enter and exit signals to the feedback handlers here. Outside code connects to the same signals
 * through the getters, so a real press and activate() run the same set of handlers. The listener
 * also holds the enabled state, so there is no second flag to keep in step. init() has to run
 * before the getters and setters that go through _listener, which is null until then.
 */
#include "kqcore/ui/Button.h"

#include "kqcore/ui/UIConsts.h"
#include "kqcore/ui/UIUtils.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kqcore::ui {

using qorkit::Ref;
using qorkit::ui::QORUIEvent;

Button::Button() = default;

Button::~Button() = default;

void Button::init() {
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    // The raw pointer stays usable because add() below hands the listener to the component chain;
    // the local Ref keeps it alive until then.
    _listener = listener.get();
    QORObject::init(Ref<qorkit::RefCounted>());
    _listener->onInputDown.connect([this](QORUIEvent* e) { inputDown(e); });
    _listener->onInputEnter.connect([this](QORUIEvent* e) { inputEnter(e); });
    _listener->onInputExit.connect([this](QORUIEvent* e) { inputExit(e); });
    add(listener);
}

Button::Signal& Button::get_onActivate() const { return _listener->onInputDown; }
Button::Signal& Button::get_onUp() const { return _listener->onInputUp; }
Button::Signal& Button::get_onEnter() const { return _listener->onInputEnter; }
Button::Signal& Button::get_onExit() const { return _listener->onInputExit; }

bool Button::get_enabled() const { return _listener->interactionEnabled; }

bool Button::set_enabled(bool value) {
    set_alpha(value ? 1 : 0.5);
    _listener->set_interactionEnabled(value);
    return value;
}

bool Button::get_interactionEnabled() const { return _listener->interactionEnabled; }

bool Button::set_interactionEnabled(bool value) { return _listener->set_interactionEnabled(value); }

bool Button::set_selected(bool value) {
    selected = value;
    // Without a selected background the flag still changes, but the visual is left as it is.
    if (visual && _selectedBackground)
        visual->setAsset(value ? Ref<qorkit::RefCounted>(_selectedBackground) : Ref<qorkit::RefCounted>(_normalBackground));
    return value;
}

void Button::inputDown(QORUIEvent*) {
    if (animateActivate) UIUtils::inputActivateAnim(*this, playSounds);
}

void Button::inputEnter(QORUIEvent*) {
    if (animateHover && qorkit::input::QORInput::get_pointerHovers()) UIUtils::inputEnterAnim(*this, playSounds, 10);
}

void Button::inputExit(QORUIEvent*) {
    if (animateHover && qorkit::input::QORInput::get_pointerHovers()) UIUtils::inputExitAnim(*this);
}

void Button::activate() {
    Ref<QORUIEvent> event = qorkit::make<QORUIEvent>();
    event->target = this;
    event->position->x = get_position().x;
    event->position->y = get_position().y;
    get_onActivate().emit(event.get());
}

Ref<Button::Draw> Button::createEmptyVisForStyle(bool outlined, uint32_t colour, uint32_t outlineColour,
                                                 Ref<Draw> drawing) {
    if (!drawing) drawing = qorkit::make<Draw>();
    if (outlined) return UIUtils::applyOutlinedStyle(drawing, colour, outlineColour);
    // A top byte of 0 counts as "no colour given": 0x00FF0000 yields the kit's background colour,
    // while 0xFFFF0000 is used as passed.
    drawing->fillColor((colour >> 24) == 0 ? UIConsts::COLOR_BACKGROUND : colour, 1);
    return drawing;
}

}  // namespace kqcore::ui
