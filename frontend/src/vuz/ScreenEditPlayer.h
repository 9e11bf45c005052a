// What can be done with one player: change its name, change its stage (edition), delete it.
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

class ScreenEditPlayer {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "edit_player";
    static constexpr int BTN_ID_CHANGE_NAME = 1;
    static constexpr int BTN_ID_CHANGE_STAGE = 2;
    static constexpr int BTN_ID_DELETE = 3;
    // The player's name heads the panel on at most this many lines, cut with an ellipsis.
    static constexpr int NAME_LINES = 2;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener, const qorkit::Dynamic& player,
                                         std::optional<bool> showChangeStage = std::nullopt);
};

}  // namespace vuz
