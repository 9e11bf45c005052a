// The reset-password screen: the e-mail address to which the reset link is sent.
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

class ScreenResetPassword {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "reset_password";
    static constexpr const char* TXT_EMAIL_ID = "email";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
