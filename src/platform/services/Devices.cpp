/*
 * Finds a device's description by name in one fixed table, from which the list of names in the
 * error message is also built, so a new row is offered as a choice without further change here.
 */
#include "platform/services/Devices.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

namespace dz {
namespace {

struct DeviceRow {
    std::string_view name;
    const char* model;
    const char* platformName;
    const char* platformVersion;
    int pixelWidth;
    int pixelHeight;
    // Comes last so that a row can leave it out; "small" alone turns it off.
    bool supportsHighPrecisionShaders = true;
};

constexpr DeviceRow kDevices[] = {
    {kDefaultDevice, "Desktop", "Linux", "", 720, 1280},  {"android", "Android Phone", "Android", "10", 1080, 1920},
    {"iphone", "iPhone", "iPhone OS", "12.4", 750, 1334}, {"ipad", "iPad", "iPhone OS", "12.4", 1536, 2048},
    {"kindle", "KFTT", "Android", "4.4.2", 800, 1280},    {"small", "Android Phone", "Android", "4.3", 320, 480, false},
};

} // namespace

// The match is exact, case included: "kindle" gives 800 by 1280 pixels, "Kindle" throws. The
// kDefaultDevice row alone is marked as a simulator.
DeviceInfo deviceNamed(std::string_view name) {
    for (const DeviceRow& row : kDevices) {
        if (row.name != name) continue;
        return {.model = row.model,
                .platformName = row.platformName,
                .platformVersion = row.platformVersion,
                .isSimulator = name == kDefaultDevice,
                .supportsHighPrecisionShaders = row.supportsHighPrecisionShaders,
                .pixelWidth = row.pixelWidth,
                .pixelHeight = row.pixelHeight};
    }
    throw Failure(fmt::format("there is no device \"{}\"; choose from {}", name, listDeviceNames()));
}

std::string listDeviceNames() {
    std::string names;
    // The separator goes before a name, and the first gets none.
    for (const DeviceRow& row : kDevices)
        names.append(names.empty() ? "" : ", ").append(row.name);
    return names;
}

} // namespace dz
