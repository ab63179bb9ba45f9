/*
 * Derives the device flags once, from the model name, platform name and screen size.
 */
#include "app/Device.h"

#include "app/Config.h"
#include "platform/display/Screen.h"

namespace dz {

Device::Device(const DeviceInfo& info) {
    const std::string& model = info.model;
    isApple = model.starts_with("iP");
    isIPad = model.starts_with("iPad");
    isAndroid = !isApple;
    isKindleFire = model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF");
    isNook = model.starts_with("Nook") || model.starts_with("BNRV");
    // Worked out last, as Google is whatever remains of Android after the other two.
    isGoogle = isAndroid && !isKindleFire && !isNook;
    isSimulator = info.isSimulator;
    isWindowsPhone = info.platformName == "WinPhone";
    // Strictly more than 1.5: 640x960 is not tall, 640x1136 is.
    isTall = info.pixelHeight > 1.5 * info.pixelWidth;
}

const std::optional<std::string>& Device::choose(const PlatformIds& ids) const {
    return isApple ? ids.apple : ids.google;
}

} // namespace dz
