// Marks platforms with a system back button; the adapter carries the hook the game installs.
#pragma once

namespace qorkit::sys {

class Android {
public:
    virtual ~Android() = default;
};

}  // namespace qorkit::sys
