// Calls into, and callbacks from, the host of the game (a web page's scripts, where there is one).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qorkit/runtime/Dynamic.h"

namespace qorkit::sys {

class ExternalInterface {
public:
    using Callback = Dynamic::Function;

    virtual ~ExternalInterface() = default;
    // Passes up to five arguments; a longer list makes no call.
    virtual void externalInterfaceCall(const std::string& name, const std::optional<std::vector<Dynamic>>& args) = 0;
    virtual void externalInterfaceListen(const std::string& name, Callback callback) = 0;
};

}  // namespace qorkit::sys
