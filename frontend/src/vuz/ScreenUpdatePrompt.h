// The update prompt: a recommendation ("Update", "Skip") or a requirement ("Update" only).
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

class ScreenUpdatePrompt {
public:
    static constexpr const char* ID = "update_prompt";
    static constexpr int BTN_ID_UPDATE = 1;
    static constexpr int BTN_ID_SKIP = 2;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, bool forced,
                                         std::function<void(qorkit::ui::QORUIEvent*)> listener);
};

}  // namespace vuz
