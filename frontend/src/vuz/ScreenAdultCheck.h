// The parental gate: a year of birth typed on the screen's own digit pad goes to a callback that
// decides; a refused year clears the display and shakes the panel. Tapping the title often enough
// reports the developer id.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenAdultCheck {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;
    using YearCallback = std::function<bool(int year)>;

    static constexpr const char* ID = "adult_check";
    static constexpr int BTN_ID_DEV = 100;
    // Taps on the title that report BTN_ID_DEV.
    static constexpr int DEVELOPER_TAP_COUNT = 10;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         const YearCallback& onYear);
};

}  // namespace vuz
