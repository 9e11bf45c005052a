// The one exception type the system throws. Its message is the documented text, exactly.
#pragma once

#include <stdexcept>
#include <string>

namespace qorkit {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }

    // The two errors the runtime itself raises, with its texts.
    static Error modByZero() { return Error("Mod by 0 Error."); }
    static Error nullFunctionPointer() { return Error("Null Function Pointer"); }
};

}  // namespace qorkit
