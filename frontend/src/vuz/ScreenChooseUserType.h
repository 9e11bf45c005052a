// The choice of who the adult is before an in-app sign-up: teacher, parent, home educator, other.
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

class ScreenChooseUserType {
public:
    static constexpr const char* ID = "choose_user_type";
    static constexpr int BTN_ID_TEACHER = 30;
    static constexpr int BTN_ID_PARENT = 31;
    static constexpr int BTN_ID_HOME_EDU = 32;
    static constexpr int BTN_ID_OTHER = 33;
    static constexpr int BTN_ID_HAVE_ACCOUNT = 34;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style,
                                         std::function<void(qorkit::ui::QORUIEvent*)> listener);
};

}  // namespace vuz
