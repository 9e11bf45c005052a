// The e-mail-sent screen: the reset link went out; back to where the flow started, or resend.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenEmailSent {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "email_sent";
    static constexpr int BTN_ID_BACK_TO_SOURCE = 10;
    static constexpr int BTN_ID_RESEND = 11;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         const std::optional<std::string>& backButtonText);
};

}  // namespace vuz
