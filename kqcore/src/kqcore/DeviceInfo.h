// What the game knows of the device: the platform name the account service expects, and the
// machine, system and maker as the native bridge reports them ("unknown" where it cannot tell).
// Each value is read from the bridge on first use and then kept.
#pragma once

#include <string>

namespace kqcore {

class DeviceInfo {
public:
    static std::string get_platform();
    static const std::string& get_device();
    static const std::string& get_os();
    static const std::string& get_osVersion();
    static const std::string& get_manufacturer();
    static const std::string& get_model();
};

}  // namespace kqcore
