// A square box with a tick that toggles when a press is released over it.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"

#include <memory>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqcore::ui {

class Checkbox : public qorkit::QORObject {
public:
    using ToggleSignal = qorkit::core::QORSignal2<Checkbox*, bool>;
    static constexpr const char* ICON_TICK = "kqcore/assets/ui/images/icon_tick_2.png";

    using qorkit::QORObject::init;
    virtual void init(double size);

    bool selected = false;
    std::unique_ptr<ToggleSignal> _onToggle;
    qorkit::display::QORVisual* _tickVisual = nullptr;  // held by the component chain
    qorkit::ui::QORUIEventListener* _listener = nullptr;

    // Made on first use; toggles emit only once someone asked for it.
    ToggleSignal& get_onToggle();
    void activated(qorkit::ui::QORUIEvent* event);
    bool set_selected(bool value);
};

}  // namespace kqcore::ui
