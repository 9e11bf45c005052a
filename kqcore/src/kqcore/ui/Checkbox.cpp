/*
 * Draws an outlined box with a tick over it and flips the tick, the selected flag and the
 * listeners' view together when the input listener reports a release. The tick's enabled state
 * mirrors selected, so both setters change the two as a pair.
 */
#include "kqcore/ui/Checkbox.h"

#include "kqcore/Audio.h"
#include "kqcore/ui/UIUtils.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kqcore::ui {

using qorkit::Ref;

void Checkbox::init(double size) {
    selected = false;
    Ref<qorkit::sys::flash::Draw> box = UIUtils::applyOutlinedStyle();
    box->rectangle(0, 0, size, size, 3);
    QORObject::init(box);
    // With the anchor at the corner, half the visual's width and height is the box's centre, where
    // the tick goes.
    visual->setAnchor(0, 0);
    _tickVisual = addVisual(qorkit::assets::QORAssets::getGraphic(std::string(ICON_TICK)));
    _tickVisual->setSize(0.8 * size, 0.8 * size, true);
    _tickVisual->setPosition(visual->get_width() / 2, visual->get_height() / 2);
    _tickVisual->set_enabled(selected);
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener);
    _listener->onInputUp.connect([this](qorkit::ui::QORUIEvent* e) { activated(e); });
}

Checkbox::ToggleSignal& Checkbox::get_onToggle() {
    if (!_onToggle) _onToggle = std::make_unique<ToggleSignal>();
    return *_onToggle;
}

void Checkbox::activated(qorkit::ui::QORUIEvent*) {
    _tickVisual->set_enabled(!selected);
    selected = !selected;
    Audio::pop();
    // Emitted after the flip, so a handler that reads selected sees the new value. set_selected()
    // neither emits nor pops.
    if (_onToggle) _onToggle->emit(this, selected);
}

bool Checkbox::set_selected(bool value) {
    _tickVisual->set_enabled(value);
    selected = value;
    return value;
}

}  // namespace kqcore::ui
