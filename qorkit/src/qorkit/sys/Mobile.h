// Platforms whose screen can turn: which orientations the game allows.
#pragma once

namespace qorkit::sys {

class Mobile {
public:
    virtual ~Mobile() = default;
    // 0 none, 1 portrait, 2 landscape, 3 any.
    virtual void setAllowedOrientations(int mode) = 0;
};

}  // namespace qorkit::sys
