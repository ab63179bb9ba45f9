#pragma once

#include "game/sprite/obstacles/TrackFollower.h"
#include "spritesheets/Atlas.h"

#include <string_view>

namespace dz {

enum class MoverKind { Plain, Factory, Floating, Mine, MineSingle, MineLong, MineGrapple, MineCart, PushCart };

// What tells one moving platform from another.
struct MoverModel {
    AtlasId atlas = AtlasId::MineSprites;
    // A kind without a frame shows itself.
    std::string_view frame;
    std::string_view runningFrame;
    Size size;
    std::optional<Rect> box; // by default the whole size
    double yOffset = 0;      // from the map object's centre
    bool solidSideWalls = false;
    bool isTouchActivated = false;
    TrackRules rules;
};

// A map object's properties change only what its kind leaves open.
MoverModel moverModel(MoverKind kind, const Properties& properties);

// The disappearing platforms share it.
std::string_view factoryPlatformFrame(const Properties& properties);

} // namespace dz
