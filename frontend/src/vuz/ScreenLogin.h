// The login screen: a "Home" tab (e-mail and password) and a "School" tab (player name, player
// password, class code); in class mode only the school form. A link on the school tab turns the
// home form into a teacher login, marked by state 1 on the home "Ok" button.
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

class ScreenLogin {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "login";
    static constexpr int BTN_ID_HOME_OK = 40;
    static constexpr int BTN_ID_SCHOOL_OK = 41;
    static constexpr int BTN_ID_FORGOT_PASSWORD = 42;
    static constexpr int BTN_ID_SIGN_UP = 43;
    static constexpr int BTN_ID_SET_UP_CLASS_PLAY = 44;
    static constexpr const char* TXT_ID_HOME_EMAIL = "login_home_email";
    static constexpr const char* TXT_ID_HOME_PASSWORD = "login_home_password";
    static constexpr const char* TXT_ID_SCHOOL_NAME = "login_school_name";
    static constexpr const char* TXT_ID_SCHOOL_PASSWORD = "login_school_password";
    static constexpr const char* TXT_ID_SCHOOL_CLASS_CODE = "login_school_class_code";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, bool classMode, int savedClassCode,
                                         const Listener& listener);
};

}  // namespace vuz
