// Box, tick and toggling of the checkbox.
#include "kqui/Checkbox.h"

#include "kqcore/Audio.h"
#include "kqui/Style.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/support/Lazy.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;
using qorkit::RefCounted;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Checkbox>("kqui.Checkbox", "qorkit.QORObject")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // A missing second argument becomes a null style, which is also the
                              // default of init.
                              return Ref<RefCounted>(
                                  make<Checkbox>(qorkit::ClassRegistry::numberArg(a, 0), a.size() > 1 ? a[1] : Dynamic()));
                          }));

Checkbox::Checkbox() = default;
Checkbox::~Checkbox() = default;

// The box has to become the object's main visual first, because the anchor and the tick's place
// are taken from it.
void Checkbox::init(double size, const Dynamic& style) {
    selected = false;
    auto box = make<qorkit::sys::flash::Draw>(Style::color(style, "fillColor", DEFAULT_FILL_COLOR));
    box->rectangle(0, 0, size, size, 3);
    QORObject::init(Ref<RefCounted>(box));
    visual->setAnchorDefault();
    _tickVisual = Ref<qorkit::display::QORVisual>(addVisual(qorkit::assets::QORAssets::getGraphic(std::string(TICK_PATH))));
    // A size of 50 asks for a tick of 40, placed at half the box's measured width and height.
    _tickVisual->setSize(size * 0.8, size * 0.8, true);
    _tickVisual->setPosition(visual->get_width() * 0.5, visual->get_height() * 0.5);
    _tickVisual->set_enabled(selected);
    _listener = make<qorkit::ui::QORUIEventListener>();
    add(_listener.get());
    _links.add(_listener->onInputUp.connect([this](qorkit::ui::QORUIEvent* e) { activated(e); }));
}

// Needs init to have run, since it switches the tick picture directly. Setting the current value
// again is harmless.
bool Checkbox::set_selected(bool value) {
    _tickVisual->set_enabled(value);
    selected = value;
    return value;
}

void Checkbox::activated(qorkit::ui::QORUIEvent*) {
    // The state changes before the signal goes out, so a handler that reads selected already sees
    // the new value.
    set_selected(!selected);
    kqcore::Audio::pop();
    // The signal is still null if nobody has called get_onToggle, and then there is nobody to
    // tell.
    if (_onToggle) _onToggle->emit(this, selected);
}

Checkbox::ToggleSignal& Checkbox::get_onToggle() { return qorkit::support::lazy(_onToggle); }

}  // namespace kqui
