// Creating a player from a first name, with a link to adding a player a school already made.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenCreatePlayer {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "create_player";
    static constexpr int BTN_ID_OK = 60;
    static constexpr int BTN_ID_HAVE_LOGIN = 61;
    static constexpr int BTN_ID_SIGN_UP_OR_LOGIN = 62;
    static constexpr const char* TXT_ID_NAME = "create_player_name";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         std::optional<bool> canAddExistingPlayer = std::nullopt);
};

}  // namespace vuz
