// The practice mode screen: the ten-minute adventure or a single minigame.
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

class ScreenPracticeModeSelect {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "practice_mode_select";
    static constexpr int BTN_ID_10_MINUTE_ADVENTURE = 43;
    static constexpr int BTN_ID_SINGLE_MINIGAME = 44;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
