// The account-deletion warning, with a link to the transfer help and the two choices.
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

class ScreenDeleteUser {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "delete_user";
    static constexpr int BTN_ID_TRANSFER_HELP = 1;
    static constexpr int BTN_ID_DELETE = 2;
    static constexpr int BTN_ID_CANCEL = 3;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
