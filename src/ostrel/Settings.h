#pragma once

#include <numbers>

namespace dz::ostrel {

// Which layers give their tiles and objects rigid bodies.
enum class PhysicsMode { None, ByLayer, All };

struct LightingSettings {
    enum class RefreshStyle { EveryColumn, Interleaved };

    // The most that a channel of a tile rises or falls in one repaint.
    double fadeIn = 0.25;
    double fadeOut = 0.25;
    RefreshStyle refreshStyle = RefreshStyle::Interleaved;
    int refreshAlternator = 4; // sets of interleaved columns
    int refreshCounter = 1;    // the set that is next; moving lights are cast when it is 1
    double resolution = 1.1;   // rays per cell of a light's circumference
};

// The switches of a tile map that its owner may set at any time, unless said otherwise. They outlive every load.
struct Settings {
    bool cameraFrozen = false;
    bool spritesFrozen = false;
    bool tileAnimsFrozen = false;
    bool managePhysicsStates = true;

    // These four are set before a map is loaded.
    bool enableLighting = false;
    bool enableNormalMaps = false;
    bool enableSpriteSorting = false;
    int spriteSortResolution = 1;

    LightingSettings lightingData;
    double minZoom = -9999;
    double maxZoom = 9999;
    // Added to the drawn width and height of every tile.
    double overDraw = 0;
    // An isometric map draws its tiles and tile objects larger than their pictures: divided by this.
    double isoScaleMod = std::numbers::sqrt2 / 2;

    double clampZoom(double scale) const { return scale < minZoom ? minZoom : scale > maxZoom ? maxZoom : scale; }
};

// The level point at the centre of the screen on the reference layer, and its cell, as of the last update.
struct CameraReport {
    double cameraX = 0;
    double cameraY = 0;
    int cameraLocX = 0;
    int cameraLocY = 0;
};

} // namespace dz::ostrel
