// Typing a player's new name.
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

// A static builder with its ids; the player record passed in is only read, for the starting name.
class ScreenChangePlayerName {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "change_player";
    static constexpr int BTN_ID_OK = 60;
    // Marks the field that holds the typed name, while the numeric id marks the Ok button.
    static constexpr const char* TXT_ID_NAME = "change_player_name";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener, const qorkit::Dynamic& player);
};

}  // namespace vuz
