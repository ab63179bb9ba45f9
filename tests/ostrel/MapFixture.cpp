/*
 * Turns a MapText into map JSON on disk and drives an Ostrel engine with it, so that tests can
 * check a map by its pixels and positions. load() writes the JSON and loads it, and show() also
 * sets the camera, on which the pixel checks depend. frames() advances the engine and then the
 * runtime, while pixelAt() draws a fresh picture on each call.
 */
#include "MapFixture.h"

#include "platform/core/Failure.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"

namespace dz::ostrel {

std::string MapText::json() const {
    std::string layerList;
    for (const Layer& layer : layers) {
        std::string data;
        // Tiles repeat in reading order, so {1, 2} gives 1,2,1,2 and so on. Without tiles the loop
        // is skipped, which avoids a modulo by zero and leaves data empty, the sign below for an
        // object layer.
        for (int cell = 0; cell < width * height && !layer.tiles.empty(); ++cell)
            data +=
                fmt::format("{}{}", cell ? "," : "", layer.tiles[static_cast<std::size_t>(cell) % layer.tiles.size()]);
        layerList += fmt::format(R"({}{{"properties": {}, {}}})", layerList.empty() ? "" : ",", layer.properties,
                                 data.empty() ? R"("objects": )" + layer.objects : R"("data": [)" + data + "]");
    }
    const int tileheight = isIsometric ? 12 : 24;
    const auto tileset = [](int firstgid, const char* name, int tileWidth, int tileHeight, const std::string& tiles) {
        return fmt::format(R"({{"firstgid": {}, "name": "{}", "image": "tiles.png", "imagewidth": 96, "imageheight": 96,
                               "tilewidth": {}, "tileheight": {}, "tileproperties": {}}})",
                           firstgid, name, tileWidth, tileHeight, tiles);
    };
    return fmt::format(R"({{"width": {}, "height": {}, "tilewidth": 24, "tileheight": {}, "orientation": "{}",
                           "properties": {}, "tilesets": [{}{}], "layers": [{}]}})",
                       width, height, tileheight, isIsometric ? "isometric" : "orthogonal", properties,
                       tileset(1, "small", 24, tileheight, tileproperties),
                       hasLargeTiles ? "," + tileset(101, "large", 48, 48, R"({"1": {"size": "large"}})") : "",
                       layerList);
}

MapFixture::MapFixture() {
    Bitmap tiles{96, 96};
    // Rows and columns of tiles count from 0 but gids from 1: pixel 2400 is x 0, y 25, so row 1,
    // column 0 and gid 5.
    for (int pixel = 0; pixel < 96 * 96; ++pixel)
        tiles.pixels.push_back(colorOfTile(pixel / 96 / 24 * 4 + pixel % 96 / 24 + 1));
    write("tiles.png", "");
    codec.savePng(tiles, files.locate(Folder::Resource, "tiles.png"));
    runtime.log.isPrinting = true;
    ostrel.setScreenBounds(0, 0, 240, 120);
}

MapRecord& MapFixture::load(const MapText& map) {
    write("test.json", map.json());
    return ostrel.loadMap("test", Folder::Resource, true);
}

MapRecord& MapFixture::show(const MapText& map, Vec2 centre) {
    MapRecord& record = load(map);
    ostrel.setCamera({.levelPosX = centre.x, .levelPosY = centre.y});
    return record;
}

std::string MapFixture::refusal(std::string_view path, std::string_view text) {
    write(path, text);
    // Only a Failure becomes text; any other exception goes on to the caller and fails the test.
    try {
        ostrel.loadMap(path);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "";
}

MapSprite& MapFixture::addSprite(Vec2 position, SpriteSetup setup) {
    return ostrel.addSprite(runtime.stage().add<RectShape>(position, Size{24, 24}), setup);
}

void MapFixture::frames(int count, const CameraHook* hook) {
    for (int i = 0; i < count; ++i) {
        ostrel.update(hook);
        step();
    }
}

// levelPos has to be in view. at() checks the index as a whole and not x, so in a picture 240
// wide, x 250 on row 0 would read x 10 of row 1.
std::uint32_t MapFixture::pixelAt(Vec2 levelPos) {
    const Bitmap& picture = runtime.display().draw();
    const Vec2 screen = ostrel.levelToScreenPos(levelPos);
    return picture.pixels.at(
        static_cast<std::size_t>(static_cast<int>(screen.y) * picture.width + static_cast<int>(screen.x)));
}

} // namespace dz::ostrel
