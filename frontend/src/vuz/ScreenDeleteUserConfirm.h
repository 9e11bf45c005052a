// The goodbye after the account has been deleted.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace qorkit::ui {
// A declaration suffices, because Listener takes a pointer.
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenDeleteUserConfirm {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "delete_user_confirm";
    // Ids are local to a screen; other screens also use 1.
    static constexpr int BTN_ID_OK = 1;

    // The listener is handed to the Ok button as the sole control.
    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
