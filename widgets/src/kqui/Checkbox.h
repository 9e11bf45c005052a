// A rounded square that toggles a tick picture when tapped (on release), plays the pop click and
// tells onToggle (checkbox, new state). The signal is made on first read; set_selected is silent.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/runtime/Dynamic.h"

#include <cstdint>
#include <memory>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqui {

class Checkbox : public qorkit::QORObject {
public:
    using ToggleSignal = qorkit::core::QORSignal2<Checkbox*, bool>;
    static constexpr const char* TICK_PATH = "kqoog/assets/icon_check.png";
    // The box colour when the style names none: the tick is white, so the box is not.
    static constexpr uint32_t DEFAULT_FILL_COLOR = 0xFF7E64AB;

    bool selected = false;
    std::unique_ptr<ToggleSignal> _onToggle;
    qorkit::Ref<qorkit::display::QORVisual> _tickVisual;
    qorkit::Ref<qorkit::ui::QORUIEventListener> _listener;

    Checkbox();
    ~Checkbox() override;
    using qorkit::QORObject::init;
    virtual void init(double size, const qorkit::Dynamic& style = nullptr);

    bool set_selected(bool value);
    void activated(qorkit::ui::QORUIEvent* event);
    ToggleSignal& get_onToggle();

private:
    SignalLinks _links;
};

}  // namespace kqui
