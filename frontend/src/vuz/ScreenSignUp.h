// The sign-up screen: e-mail, password, the terms and mailing-list checkboxes and a log-in link.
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

// Holds no state: the class offers only constants and a static builder, and the panel it returns
// carries everything.
class ScreenSignUp {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "sign_up";
    // The three ids must stay distinct, because one listener receives them all.
    static constexpr int BTN_ID_OK = 50;
    static constexpr int BTN_ID_HAVE_ACCOUNT = 51;
    static constexpr int BTN_ID_LINK_TERMS = 52;
    // The string names identify the inputs within the panel, so each must be unique there.
    static constexpr const char* TXT_ID_EMAIL = "sign_up_email";
    static constexpr const char* TXT_ID_PASSWORD = "sign_up_password";
    static constexpr const char* CHK_ID_TERMS = "sign_up_terms";
    static constexpr const char* CHK_ID_MAILING_LIST = "sign_up_mailing_list";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
