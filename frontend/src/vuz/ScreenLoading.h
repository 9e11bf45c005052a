// The loading panel the screen stack shows as a modal while a request runs.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>

namespace kqui {
class Panel;
}

namespace vuz {

class ScreenLoading {
public:
    // The screen id, also the entity name of every loading panel.
    static constexpr const char* ID = "___LOADING";
    static constexpr const char* ICON_PATH = "kqoog/assets/icon_loading.png";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const std::optional<std::string>& text = std::nullopt,
                                         const qorkit::Ref<qorkit::RefCounted>& icon = nullptr);
};

}  // namespace vuz
