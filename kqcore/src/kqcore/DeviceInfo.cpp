/*
 * Answers questions about the device from the native bridge, except for the platform name, which
 * is a constant. Each getter keeps its own static string, so the returned reference stays valid.
 */
#include "kqcore/DeviceInfo.h"

#include "platform/NativeBridge.h"

namespace kqcore {

using platform::NativeBridge;

std::string DeviceInfo::get_platform() { return "ios"; }

const std::string& DeviceInfo::get_device() {
    // Initialised on the first call only; whatever the bridge answers then, even "unknown", is
    // returned from then on.
    static const std::string value = NativeBridge::getDeviceMachine();
    return value;
}

const std::string& DeviceInfo::get_os() {
    static const std::string value = NativeBridge::getOSName();
    return value;
}

const std::string& DeviceInfo::get_osVersion() {
    static const std::string value = NativeBridge::getOSVersion();
    return value;
}

const std::string& DeviceInfo::get_manufacturer() {
    static const std::string value = NativeBridge::getDeviceManufacturer();
    return value;
}

const std::string& DeviceInfo::get_model() {
    static const std::string value = NativeBridge::getDeviceModel();
    return value;
}

}  // namespace kqcore
