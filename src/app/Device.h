#pragma once

#include <optional>
#include <string>

namespace dz {

struct DeviceInfo;
struct PlatformIds;

// What kind of machine the game runs on. Whatever is not Apple's counts as Android, the simulator included.
struct Device {
    explicit Device(const DeviceInfo& info);

    bool isApple = false;
    bool isIPad = false;
    bool isAndroid = false;
    bool isGoogle = false;
    bool isKindleFire = false;
    bool isNook = false;
    bool isSimulator = false;
    bool isWindowsPhone = false;
    bool isTall = false;

    // The identifier that holds on this device.
    const std::optional<std::string>& choose(const PlatformIds& ids) const;
};

} // namespace dz
