#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace dz {

// What the game is told of the machine it runs on.
struct DeviceInfo {
    std::string model;
    std::string platformName;
    std::string platformVersion;
    std::string language = "en";
    bool isSimulator = false;
    bool supportsHighPrecisionShaders = true;
    // Of the upright device, so the width is the short side.
    int pixelWidth = 720;
    int pixelHeight = 1280;
};

struct ImageSuffix {
    std::string suffix;
    double fromScale = 1;
};

// How the game wants to be shown. The size is for the upright device, and is swapped: the game is landscape.
struct ContentSettings {
    double width = 360;
    double height = 640;
    std::vector<ImageSuffix> imageSuffixes;
};

// The visible area in content units, landscape, with its origin at the top left.
struct Screen {
    Size content;
    Size pixels;
    std::string imageSuffix;

    double contentScale() const { return content.width / pixels.width; }
};

} // namespace dz
