// The class-mode settings: the class-mode checkbox and the class code (digits only).
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>

namespace qorkit::ui {
// Declaring the type is enough, as Listener just passes a pointer to it.
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenClassModeSettings {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "class_mode_settings";
    static constexpr int BTN_ID_OK = 1;
    // Name given to the text field, distinct from the numeric button ids.
    static constexpr const char* TXT_ID_CLASS_CODE = "class_code";
    static constexpr const char* CHK_ID_CLASS_MODE = "class_mode";

    // classMode sets both the initial tick and whether the field is editable; a classCode below 1
    // shows as empty.
    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, bool classMode, int classCode,
                                         const Listener& listener);
};

}  // namespace vuz
