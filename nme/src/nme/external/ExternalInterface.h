// The framework's external interface: calls from the game to its host and callbacks the host may
// call in the game. On the desktop there is no web page; the host is whatever registers handlers
// here (an embedder, or a test). Every call is recorded, answered by the host's handler for its
// name, or by null when there is none.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <string>
#include <vector>

namespace nme::external {

class ExternalInterface {
public:
    using Handler = qorkit::Dynamic::Function;
    struct Call {
        std::string name;
        std::vector<qorkit::Dynamic> args;
    };

    // The host interface is always there on this platform.
    static bool available();

    // Game side: asks the host; the host handler's answer, or null.
    static qorkit::Dynamic call(const std::string& name, const std::vector<qorkit::Dynamic>& args = {});
    // Game side: offers a function the host may call by name (a second one replaces the first).
    static void addCallback(const std::string& name, Handler callback);

    // Host side: answers the game's calls of that name.
    static void setHostHandler(const std::string& name, Handler handler);
    // Host side: calls a function the game offered; throws qorkit::Error when none has that name.
    static qorkit::Dynamic invokeCallback(const std::string& name, const std::vector<qorkit::Dynamic>& args = {});
    static const std::vector<Call>& calls();

    static void resetForTests();
};

}  // namespace nme::external
