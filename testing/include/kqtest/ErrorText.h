// The message of the qorkit::Error a call throws, or "" when it throws none: for tests that check
// the exact error texts.
#pragma once

#include "qorkit/runtime/Error.h"

#include <functional>
#include <string>

namespace kqtest {

inline std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const qorkit::Error& e) {
        return e.message();
    }
    return "";
}

}  // namespace kqtest
