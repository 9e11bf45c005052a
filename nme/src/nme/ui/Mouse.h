// The system mouse cursor: hide and show. The shell installs how the window does it; without a
// window the state is only kept.
#pragma once

#include <functional>

namespace nme::ui {

class Mouse {
public:
    static void hide();
    static void show();
    static bool isHidden();

    // Called with true to show the cursor, false to hide it.
    static void _setCursorHook(std::function<void(bool)> hook);
};

}  // namespace nme::ui
