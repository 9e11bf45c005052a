/*
 * Keeps two tables of named functions and a log of calls in one process-wide state. The game's
 * calls are logged and then answered from the host's table; the host's calls are answered from the
 * table the game filled. A reset replaces the whole state, so both tables and the log go together.
 */
#include "nme/external/ExternalInterface.h"

#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/ResetHooks.h"

#include <map>

namespace nme::external {

namespace {

struct State {
    std::map<std::string, ExternalInterface::Handler> hostHandlers;
    std::map<std::string, ExternalInterface::Handler> callbacks;
    std::vector<ExternalInterface::Call> calls;
};

State& state() {
    static State s;
    // Registered once, at the first use of the state. The hook assigns to the same object, so
    // references to the State itself stay valid across a reset.
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { state() = State(); });
    return s;
}

}  // namespace

bool ExternalInterface::available() { return true; }

qorkit::Dynamic ExternalInterface::call(const std::string& name, const std::vector<qorkit::Dynamic>& args) {
    State& s = state();
    // Logged before the lookup, so a call that finds no handler, or whose handler throws, is
    // recorded too.
    s.calls.push_back({name, args});
    auto it = s.hostHandlers.find(name);
    if (it == s.hostHandlers.end()) return qorkit::Dynamic();
    Handler handler = it->second;  // the handler may replace itself
    return handler(args);
}

void ExternalInterface::addCallback(const std::string& name, Handler callback) {
    state().callbacks[name] = std::move(callback);
}

void ExternalInterface::setHostHandler(const std::string& name, Handler handler) {
    state().hostHandlers[name] = std::move(handler);
}

qorkit::Dynamic ExternalInterface::invokeCallback(const std::string& name, const std::vector<qorkit::Dynamic>& args) {
    auto it = state().callbacks.find(name);
    if (it == state().callbacks.end()) throw qorkit::Error("no external callback named " + name);
    // Copied for the same reason as in call(): the callback may replace its own entry while it
    // runs.
    Handler callback = it->second;
    return callback(args);
}

const std::vector<ExternalInterface::Call>& ExternalInterface::calls() { return state().calls; }

void ExternalInterface::resetForTests() { state() = State(); }

}  // namespace nme::external
