// Re-entering the account password before the account is deleted.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace qorkit::ui {
// Used through a pointer in Listener, so the full definition is not needed here.
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenConfirmPassword {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "confirm_password";
    static constexpr int BTN_ID_OK = 1;
    static constexpr int BTN_ID_FORGOT_PASSWORD = 2;
    // Same text as ID, but this one names the password field and ID names the screen.
    static constexpr const char* TXT_ID_CONFIRM_PASSWORD = "confirm_password";

    // Pass std::nullopt as buttonLabel to get "Ok".
    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         const std::optional<std::string>& buttonLabel);
};

}  // namespace vuz
