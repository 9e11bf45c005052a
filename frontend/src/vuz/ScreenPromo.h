// The maker's other apps as cards in two columns: each an image on a translucent card with a line
// of description; the card of the item at index i reports 10 + i.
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

class ScreenPromo {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "promo";
    static constexpr int BTN_ID_FIRST_ITEM = 10;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const qorkit::Dynamic& items,
                                         const std::optional<std::string>& productId, const Listener& listener);
};

}  // namespace vuz
