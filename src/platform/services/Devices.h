#pragma once

#include "platform/display/Screen.h"

#include <string>
#include <string_view>

namespace dz {

inline constexpr std::string_view kDefaultDevice = "desktop";

// One of the devices that the program can pose as. An unknown name is a Failure.
DeviceInfo deviceNamed(std::string_view name);
// "desktop, android, ..."
std::string listDeviceNames();

} // namespace dz
