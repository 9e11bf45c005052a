// The adventure options: quick play, chosen letter-sounds or a prepared set of them.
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

class ScreenPracticeAdventureOptions {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "adventure_options";
    static constexpr int BTN_ID_QUICK_PLAY = 1;
    static constexpr int BTN_ID_CUSTOM = 2;
    static constexpr int BTN_ID_SET = 3;

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener);
};

}  // namespace vuz
