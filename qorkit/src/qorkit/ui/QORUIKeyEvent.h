// A typed key as the focused listener receives it.
#pragma once

#include <optional>
#include <string>

#include "qorkit/runtime/Ref.h"

namespace qorkit::ui {

class QORUIKeyEvent : public RefCounted {
public:
    int code = 0;
    bool shift = false;
    // The typed character; none for character codes below 32.
    std::optional<std::string> string;
    int charCode = -1;

    void init(int code, int charCode, bool shift);
};

}  // namespace qorkit::ui
