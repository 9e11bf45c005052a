// Version 4 (random) UUID text, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
// v4() draws its bits from the operating system (std::random_device: getrandom / /dev/urandom), not
// from the game's Random source: that one is seeded with few bits, and ids must not collide across
// devices. Tests pass their own Random to v4(Random&) for a known result.
#pragma once

#include <string>

namespace qorkit {

class Random;

class Uuid {
public:
    static std::string v4();
    static std::string v4(Random& source);
};

}  // namespace qorkit
