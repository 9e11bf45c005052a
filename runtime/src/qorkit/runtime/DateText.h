// UTC date texts from seconds since the Unix epoch.
#pragma once

#include <string>

namespace qorkit {

class DateText {
public:
    // "%Y-%m-%dT%H:%M:%S.000Z": the milliseconds are always written as 000.
    static std::string isoUtc(double epochSeconds);
    // "%Y-%m-%d %H:%M:%S".
    static std::string utc(double epochSeconds);
};

}  // namespace qorkit
