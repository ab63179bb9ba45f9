/*
 * Times one frame of a scrolling tile map: the hero moves, the map is updated with the camera on
 * the hero, and the runtime takes a step. MapBench writes a tile picture and a map file into a
 * temporary folder and loads them, and scroll() then drives the hero for as many frames as the
 * benchmark asks.
 */
#include "ostrel/Ostrel.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Group.h"
#include "platform/display/Screen.h"
#include "platform/display/Shapes.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/sdl/PngCodec.h"

#include <benchmark/benchmark.h>

namespace dz::ostrel {
namespace {

constexpr int kTileSize = 24;
constexpr double kRunningSpeed = 4.2;

// Two layers full of tiles and six object layers.
struct MapBench {
    // The map must be wider than 700 units, twice the turning distance, which takes 30 tiles. In a
    // narrower one the hero would turn on every frame.
    MapBench(int width, int height) : levelWidth(width * kTileSize) {
        codec.savePng({96, 96, std::vector<std::uint32_t>(96 * 96, 0xFF808080)}, folder.path() / "tiles.png");
        std::string data = "1";
        // The picture holds 4 by 4 tiles, so the numbers run from 1 to 16: cell 15 gets 16, and
        // cell 16 gets 1 again. The first cell is written before the loop, which spares a leading
        // comma.
        for (int cell = 1; cell < width * height; ++cell)
            data += fmt::format(",{}", cell % 16 + 1);
        files.write(Folder::Resource, "map.json",
                    fmt::format(R"({{"width": {0}, "height": {1}, "tilewidth": {2}, "tileheight": {2},
                        "tilesets": [{{"firstgid": 1, "image": "tiles.png", "imagewidth": 96, "imageheight": 96,
                                       "tilewidth": {2}, "tileheight": {2}}}],
                        "layers": [{{"data": [{3}]}}, {{"data": [{3}]}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}]}})",
                                width, height, kTileSize, data));
        ostrel.loadMap("map");
        hero = &addSprite({kTurningDistance, height * kTileSize / 2.0});
        ostrel.setCameraFocus(hero);
        ostrel.setCamera({.sprite = hero});
        ostrel.constrainCamera();
    }

    MapSprite& addSprite(Vec2 position) {
        return ostrel.addSprite(runtime.stage().add<RectShape>(position, Size{24, 24}), {.layer = 3});
    }

    // To and fro over the whole map, turning before the camera would stop at its limit.
    void scroll(benchmark::State& state) {
        double speed = kRunningSpeed;
        for ([[maybe_unused]] const auto pass : state) {
            ostrel.sendSpriteTo(*hero, hero->levelPos() + Vec2{speed, 0});
            // With 50 tiles the limits are 350 and 850. The 120th step brings the hero to 854, and
            // the turn takes it back inside, to 849.8.
            if (hero->levelPosX < kTurningDistance || hero->levelPosX > levelWidth - kTurningDistance) speed = -speed;
            ostrel.update();
            runtime.step();
        }
    }

    static constexpr double kTurningDistance = 350;

    double levelWidth;
    // Declared before the files, whose initialiser asks for its path.
    TemporaryFolder folder;
    DeviceInfo device;
    Files files{{.resources = {folder.path()}}};
    PngCodec codec;
    Runtime runtime{{device, files, codec}};
    Ostrel ostrel{runtime};
    MapSprite* hero = nullptr;
};

// The two sizes should cost the same: a frame pays for the cells that enter and leave, not for the map.
void scrollMap(benchmark::State& state) {
    MapBench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))).scroll(state);
}
BENCHMARK(scrollMap)->Args({50, 20})->Args({2000, 200})->Unit(benchmark::kMicrosecond);

void scrollMapWith500Sprites(benchmark::State& state) {
    MapBench bench(300, 20);
    // The sprites stand from 10 to 6996 along a map 7200 wide, so they enter and leave the view as
    // it scrolls.
    for (int i = 0; i < 500; ++i)
        bench.addSprite({10.0 + 14 * i, 100});
    bench.scroll(state);
}
BENCHMARK(scrollMapWith500Sprites)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dz::ostrel
