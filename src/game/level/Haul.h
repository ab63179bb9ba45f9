#pragma once

#include "model/Enums.h"

#include <string>
#include <vector>

namespace dz {

// What the hero has gathered in this attempt. It follows him through sub-scenes and is lost with a restart.
struct Haul {
    std::vector<GearStatus> gearStatus;
    int gearsFound = 0;
    double waterFound = 0;
    int scrapFound = 0;
    // Each is the map's file name, a dash and the object's name.
    std::vector<std::string> collectedItems;
};

} // namespace dz
