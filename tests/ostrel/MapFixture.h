#pragma once

#include "ostrel/DrawnTile.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace dz::ostrel {

// The pieces of a JSON map with cells of 24. Its first tileset is tiles.png: 16 tiles, each of one colour.
struct MapText {
    struct Layer {
        std::string properties = "{}";
        std::vector<Gid> tiles{1}; // repeated to fill the map; none for an object layer
        std::string objects = "[]";
    };

    int width = 40;
    int height = 20;
    std::vector<Layer> layers{{}};
    std::string tileproperties = "{}";
    std::string properties = "{}";
    // With gids from 101: 4 tiles of 48 x 48.
    bool hasLargeTiles = false;
    bool isIsometric = false;

    std::string json() const;
};

inline MapText::Layer objectLayer(std::string objects = "[]", std::string properties = "{}") {
    return {std::move(properties), {}, std::move(objects)};
}

// An engine that looks at ten by five cells.
struct MapFixture : testing::Test, TestRuntime {
    MapFixture();

    static constexpr std::uint32_t colorOfTile(int gid) { return 0xFF000080U + 0x0F0700U * static_cast<unsigned>(gid); }

    void write(std::string_view path, std::string_view text) const { files.write(Folder::Resource, path, text); }
    MapRecord& load(const MapText& map = {});
    // Loads, and puts the camera there.
    MapRecord& show(const MapText& map = {}, Vec2 centre = {130, 70});
    // The message of the Failure that loading it gives; empty if it loads.
    std::string refusal(std::string_view path, std::string_view text);
    MapSprite& addSprite(Vec2 position, SpriteSetup setup = {});
    void frames(int count = 1, const CameraHook* hook = nullptr);
    Vec2 camera(Ostrel::Layer layer = {}) { return ostrel.getCamera(layer).levelPos; }
    std::uint32_t pixelAt(Vec2 levelPos);

    Scope scope;
    Ostrel ostrel{runtime};
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

inline Color fillOf(const MapSprite& sprite) {
    return static_cast<const Shape&>(sprite.node).fillColor();
}

} // namespace dz::ostrel
