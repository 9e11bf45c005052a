// The adults' settings: the music volume slider (a sample plays while it is held) and the buttons
// the user's situation allows.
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

class ScreenSettings {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "settings";
    static constexpr int BTN_ID_EDIT = 1;
    static constexpr int BTN_ID_SIGN_OUT = 2;
    static constexpr int BTN_ID_ABOUT = 3;
    static constexpr int BTN_ID_HELP = 4;
    static constexpr int BTN_ID_DELETE_USER = 5;
    static constexpr int BTN_ID_CLASS_MODE = 6;
    static constexpr const char* SLD_ID_MUSIC_VOL = "music_volume";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener, const qorkit::Dynamic& options);
};

}  // namespace vuz
