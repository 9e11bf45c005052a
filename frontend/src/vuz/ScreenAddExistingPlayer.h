// Adding a player a school created: player name, player password and class code.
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

// Holds only constants and a static builder, so there is no instance to create; the returned panel
// is the screen.
class ScreenAddExistingPlayer {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "add_existing_player";
    // One listener serves both ids, so they must stay different for it to tell Ok from the link.
    static constexpr int BTN_ID_OK = 70;
    static constexpr int BTN_ID_NO_SCHOOL_LOGIN = 71;
    // The three text ids must differ, since each marks one field of the same form.
    static constexpr const char* TXT_ID_NAME = "add_player_name";
    static constexpr const char* TXT_ID_PASSWORD = "add_player_password";
    static constexpr const char* TXT_ID_CLASS_CODE = "add_player_class_code";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
