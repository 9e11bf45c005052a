// The about screen: who makes the game, and on a second tab the technical facts support staff need.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <string>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenAbout {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "about";
    static constexpr int BTN_ID_DEVELOPER = 1;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener, bool showDeveloperButton,
                                         const qorkit::Dynamic& info);
    // The diagnostic tab's text for an information record.
    static std::string diagnosticText(const qorkit::Dynamic& info);
};

}  // namespace vuz
