// One entry of the front end's screen stack: a screen's id, its root object, the styles it came
// in with and leaves with, the aligned objects shown with it, its callbacks and option bits.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vuz {

class ScreenEntry : public qorkit::RefCounted {
public:
    using Components = std::vector<qorkit::Ref<qorkit::QORObject>>;

    // Option bits of `opts`.
    static constexpr int SCREEN_OPT_REUSE = 1;
    static constexpr int SCREEN_OPT_TRANSIENT = 2;
    static constexpr int SCREEN_OPT_NO_FOCUS = 4;
    static constexpr int SCREEN_OPT_ADULT_BACKGROUND = 8;

    std::string id;
    qorkit::Ref<qorkit::QORObject> obj;
    std::optional<int> styleIn;
    std::optional<int> styleOut;
    // Empty: no components.
    Components screenComponents;
    std::function<void(ScreenEntry& entry)> onPresent;
    // Asked before the screen leaves; false vetoes the change.
    std::function<bool(ScreenEntry& entry, bool isBack)> onDismiss;
    int opts = 0;
};

}  // namespace vuz
