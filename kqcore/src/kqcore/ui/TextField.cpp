/*
 * Styles the engine's text field, pulses its cursor each frame and handles Enter on top of the
 * engine's own key handling.
 */
#include "kqcore/ui/TextField.h"

#include "kqcore/Content.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "qorkit/ui/QORUIKeyEvent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::ui {

using qorkit::Ref;
using qorkit::sys::flash::Draw;

void TextField::init(int width, int height, int textSize) {
    // A height below the text size, such as the default 0, is replaced: text size 30 gives a box
    // of 45.
    const int boxHeight = height >= textSize ? height : textSize + 15;
    QORTextField::init(Content::primaryFont(), textSize, width, boxHeight, static_cast<int>(UIConsts::COLOR_BACKGROUND));
    Ref<Draw> cursor = qorkit::make<Draw>(UIConsts::COLOR_BACKGROUND);
    cursor->rectangle(0, 0, 2, textSize);
    set_cursor(cursor);
    Ref<Draw> box = qorkit::make<Draw>(0xFFFFFFu, 4.0, UIConsts::COLOR_BACKGROUND);
    box->rectangle(0, 0, width, boxHeight, 5);
    qorkit::display::QORVisual* v = addVisual(box);
    // Shifts the box up by half the spare height: 45 against 30 gives y = -7.
    v->setPosition(-5, -std::floor((boxHeight - textSize) * 0.5));
    v->set_anchor(1);
}

void TextField::update(double dt) {
    QORTextField::update(dt);
    if (!get_focused() || !_cursor) return;
    const double t = qorkit::Clock::current().timerStamp();
    _cursor->set_shareOwnerTransform(false);
    // One pulse per second between 0.2 and 1: alpha is 0.6 at t = 0, 1 at 0.25 and 0.2 at 0.75.
    _cursor->set_alpha(std::clamp(0.2 + 0.8 * (std::sin(2 * std::numbers::pi * t) + 1) / 2, 0.0, 1.0));
}

void TextField::keyDown(qorkit::ui::QORUIKeyEvent& event) {
    // Keeps the field alive to the end of the method even if onEnter drops the last other
    // reference.
    Ref<TextField> keep(this);
    QORTextField::keyDown(event);
    if (event.code != 13) return;
    qorkit::ui::QORUIEventNotifier* notifier = _listener->notifier.get();
    if (onEnter) onEnter(this);
    if (!notifier) return;
    // Clearing the focus dismisses the soft keyboard.
    notifier->setKeyFocus(nullptr);
    // Locked after onEnter has run, so that callback may still choose the next field.
    if (Ref<TextField> next = nextField.lock()) notifier->setKeyFocus(&next->get_listener());
}

}  // namespace kqcore::ui
