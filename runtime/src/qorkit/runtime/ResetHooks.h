// Class-level state (pools, registries, the current clock and random source) lives in function-local
// statics; each registers a hook here once, and tests call ResetHooks::resetAll() between cases.
#pragma once

#include <functional>

namespace qorkit {

class ResetHooks {
public:
    // Adds a hook; returns true so it can initialise a function-local static:
    //   static const bool hooked = ResetHooks::add([] { ... });
    static bool add(std::function<void()> hook);
    // Runs every hook, in the order added.
    static void resetAll();
};

}  // namespace qorkit
