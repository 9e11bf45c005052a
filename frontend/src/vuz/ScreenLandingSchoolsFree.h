// The schools-free landing: a home card and a school card under the logo, a login button and a
// play-without-account button, brought in one after another by its own in-animation.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <string>

namespace kqui {
class Panel;
}
namespace qorkit {
class QORObject;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace vuz {

class ScreenLandingSchoolsFree {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "landing";
    static constexpr int BTN_ID_LOGIN = 10;
    static constexpr int BTN_ID_SIGN_UP_HOME = 11;
    static constexpr int BTN_ID_SIGN_UP_SCHOOL = 12;
    static constexpr int BTN_ID_NO_ACCOUNT = 13;
    static constexpr int IDX_LOGO = 100;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, Listener listener);
    static qorkit::Ref<qorkit::QORObject> createCard(const qorkit::Dynamic& style, double width, double height,
                                                     const std::string& title,
                                                     const qorkit::Ref<qorkit::RefCounted>& image, Listener listener);
    static void cardDown(qorkit::ui::QORUIEvent* event);
    static void cardUp(qorkit::ui::QORUIEvent* event);
    static void cardUpOutside(qorkit::ui::QORUIEvent* event);
    static void animIn(qorkit::QORObject* panel, double delay, std::function<void()> onComplete);
};

}  // namespace vuz
