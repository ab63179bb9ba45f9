#pragma once

#include "ostrel/MapRecord.h"
#include "ostrel/MapSprite.h"
#include "platform/display/Image.h"

namespace dz::ostrel {

// A colour on its way to another.
class ColorRamp {
public:
    ColorRamp() = default;
    ColorRamp(Color start, Color target, Timing timing)
        : red_(start.r, target.r, timing), green_(start.g, target.g, timing), blue_(start.b, target.b, timing) {}

    bool isRunning() const { return red_.isRunning(); }
    Color advance() { return {red_.advance(), green_.advance(), blue_.advance()}; }

private:
    Ramp red_;
    Ramp green_;
    Ramp blue_;
};

// The tile of one cell, from when the cell comes into view until it leaves.
struct DrawnTile {
    // Empty for a tile marked `noDraw`, and once the tile has been removed.
    Handle<Image> image;
    // What the tile became if it has a moving body. It has then left the map's grid.
    Handle<MapSprite> sprite;
    int layer = 1;
    int level = 1;
    Cell loc;
    TileRef tile;
    Vec2 levelPos; // the centre of the picture
    Size size;
    // Those it was drawn with; null when it has none.
    std::shared_ptr<Properties> properties;
    // The body for whose sake it was made out of view. Only ever compared.
    const MapSprite* owner = nullptr;
    std::optional<TileAnimation> animation;
    std::optional<CornerHeights> heightMap;

    // With dynamic lighting: how far its colour has come, and the lights that reach it.
    Rgb color{1, 1, 1};
    std::vector<int> litBy;

    Ramp fade;
    ColorRamp tint;
    std::optional<Color> currentColor; // where the next tint starts

    // The frame in the tileset's sheet, from 1.
    int index() const { return tile.localId + 1; }
};

} // namespace dz::ostrel
