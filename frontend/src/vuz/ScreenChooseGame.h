// The choose-game screen: one card per edition, side by side, each with the edition's logo, its
// short description, a "More" button (id 10 + i) and a round tick button (id i) that chooses it.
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

class ScreenChooseGame {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "choose_game";
    static constexpr int BTN_ID_GAME_START = 0;
    static constexpr int BTN_ID_MORE_START = 10;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         const qorkit::Dynamic& editions);
};

}  // namespace vuz
