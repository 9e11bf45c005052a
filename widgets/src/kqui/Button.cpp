// Press feedback, click and activation of the button base.
#include "kqui/Button.h"

#include "kqcore/Audio.h"
#include "kqui/Style.h"
#include "qorkit/QORWorld.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <cmath>

namespace kqui {

using qorkit::make;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Button>("kqui.Button", "qorkit.QORObject").factory());

Button::Button() = default;
Button::~Button() = default;

// Creates the listener that activate() and the accessors dereference, so it must run before any of
// them. The button's own handlers are connected here, before a caller can reach the signal through
// get_onActivate(). animateActivate is reset to true, so a button that should not shrink has to
// clear it after this call.
void Button::init() {
    animateActivate = true;
    QORObject::init(Ref<qorkit::RefCounted>());
    listener = make<qorkit::ui::QORUIEventListener>();
    _links.add(listener->onInputDown.connect([this](QORUIEvent* e) { inputDown(e); }));
    _links.add(listener->onInputUpOutside.connect([this](QORUIEvent* e) { inputUp(e); }));
    _links.add(listener->onInputUpOutside.connect([this](QORUIEvent* e) { inputUpOutside(e); }));
    _links.add(listener->onInputUp.connect([this](QORUIEvent* e) { inputUp(e); }));
    add(listener.get());
}

// Builds a release event aimed at this button, placed at its own position, so inputUp runs as
// well: the click sounds and the scale returns to 1.
void Button::activate() {
    auto event = make<QORUIEvent>();
    event->target = this;
    event->position = make<qorkit::geom::QORVector2D>(get_position().x, get_position().y);
    listener->onInputUp.emit(event.get());
}

Button::ActivateSignal& Button::get_onActivate() const { return listener->onInputUp; }

bool Button::get_interactionEnabled() const { return listener->interactionEnabled; }

// Returns the requested value, not one read back from the listener.
bool Button::set_interactionEnabled(bool value) {
    listener->set_interactionEnabled(value);
    return value;
}

// Scales the event's target; an event without one changes nothing.
void Button::inputDown(QORUIEvent* event) {
    if (animateActivate && event && event->target) event->target->setScale(0.92);
}

void Button::inputUp(QORUIEvent* event) {
    // Outside a world there is no audio to play through: the release is silent, but the scale is
    // still restored.
    if (world && world->audio) world->audio->play(kqcore::Audio::popSFX());
    if (animateActivate && event && event->target) event->target->setScale(1);
}

void Button::inputUpOutside(QORUIEvent* event) {
    if (animateActivate && event && event->target) event->target->setScale(1);
}

Ref<qorkit::sys::flash::Draw> Button::createDrawForStyle(const qorkit::Dynamic& style) {
    const uint32_t fill = Style::color(style, "fillColor", 0xFFFFFFFF);
    // The width is cut to a whole number: 2.9 gives 2, while 0.9 gives 0, and then the style's
    // outline colour is not read.
    const int outlineWidth = Style::has(style, "outlineWidth") ? int(std::trunc(Style::number(style, "outlineWidth", 0))) : 0;
    const uint32_t outline = outlineWidth >= 1 ? Style::color(style, "outlineColor", 0xFF00AAD1) : 0xFF00AAD1;
    return make<qorkit::sys::flash::Draw>(fill, double(outlineWidth), outline);
}

}  // namespace kqui
