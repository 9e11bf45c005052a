// A circular button drawn as concentric circles from a style record (an outline ring and a fill
// disc), with an optional icon scaled so its diagonal fits the circle less a padding, and
// alternative backgrounds chosen by the entity state (selected category buttons use state 1).
#pragma once

#include "kqui/Button.h"

#include <vector>

namespace qorkit::display {
class QORVisual;
}

namespace kqui {

class RoundButton : public Button {
public:
    // A white disc.
    static qorkit::Dynamic DEFAULT_STYLE();

    qorkit::Ref<qorkit::display::QORVisual> iconVisual;
    double iconPadding = 5;
    // Null until the first addBackgroundState; entries may be null.
    std::optional<std::vector<qorkit::Ref<qorkit::sys::flash::Draw>>> _backgroundStates;
    double _radius = 0;

    RoundButton();
    ~RoundButton() override;
    using Button::init;
    virtual void init(double radius, const qorkit::Ref<qorkit::RefCounted>& icon = {},
                      const qorkit::Dynamic& style = nullptr);

    // The circles for a style (which must not be null), centred on the drawing's origin.
    static qorkit::Ref<qorkit::sys::flash::Draw> buildBackground(const qorkit::Dynamic& style, double radius);
    void addBackgroundState(int state, const qorkit::Dynamic& style);

    qorkit::Ref<qorkit::RefCounted> get_icon() const;
    const qorkit::Ref<qorkit::RefCounted>& set_icon(const qorkit::Ref<qorkit::RefCounted>& icon);
    double set_iconPadding(double value);
    void scaleIcon();

    int set_state(int value) override;
};

}  // namespace kqui
