// The join pop-over: what an account is good for, and "Get started".
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace kqui {
class Panel;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace vuz {

class ScreenJoin {
public:
    static constexpr const char* ID = "join";
    static constexpr int BTN_ID_GET_STARTED = 10;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style,
                                         std::function<void(qorkit::ui::QORUIEvent*)> listener);
};

}  // namespace vuz
