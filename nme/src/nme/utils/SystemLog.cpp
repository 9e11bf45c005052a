/*
 * Passes each line to the installed sink, or to standard error when there is none. One mutex is
 * held through the whole call, so a sink must not call write() or setSink() itself.
 */
#include "nme/utils/SystemLog.h"
#include "qorkit/runtime/ResetHooks.h"

#include <cstdio>
#include <mutex>

namespace nme::utils {

namespace {
struct State {
    std::mutex mutex;
    SystemLog::Sink sink;
};
State& state() {
    static State s;
    // Registered once, with the first use of the state.
    [[maybe_unused]] static const bool hooked = qorkit::ResetHooks::add([] { SystemLog::setSink({}); });
    return s;
}
}  // namespace

void SystemLog::write(const std::string& line) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void SystemLog::setSink(Sink sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace nme::utils
