// The plain landing: log in, sign up, or play without an account.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace kqui {
class Panel;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace vuz {

class ScreenLanding {
public:
    static constexpr const char* ID = "landing";
    static constexpr int BTN_ID_LOGIN = 10;
    static constexpr int BTN_ID_SIGN_UP = 11;
    static constexpr int BTN_ID_PLAY_WITHOUT_ACCOUNT = 12;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style,
                                         std::function<void(qorkit::ui::QORUIEvent*)> listener,
                                         bool hideNoAccount = false);
};

}  // namespace vuz
