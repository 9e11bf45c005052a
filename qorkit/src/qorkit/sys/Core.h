// What the main loop needs of a platform: frame rate, full screen, start-up and a log line.
#pragma once

#include <string>

namespace qorkit::sys {

class Core {
public:
    virtual ~Core() = default;
    virtual bool set_fullScreen(bool value) = 0;
    virtual int set_frameRate(int value) = 0;
    virtual void init() = 0;
    virtual void log(const std::string& message) = 0;
};

}  // namespace qorkit::sys
