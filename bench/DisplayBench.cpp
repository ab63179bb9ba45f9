/*
 * Times the drawing of a stage and the stepping of its animations. Each benchmark builds its own
 * Bench, which is a whole runtime with pictures made of random pixels, fills the stage, and enters
 * the timed loop after that, so the building is not counted. level() makes the common scene, and
 * the tinted and zoomed benchmarks change it in one respect, so that their times can be set
 * against the plain one.
 */
#include "platform/Runtime.h"
#include "platform/display/AnimatedImage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Textures.h"
#include "platform/files/Files.h"
#include "platform/sdl/PngCodec.h"
#include "platform/time/Random.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace dz {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kTileSize = 24;
constexpr int kTilesAcross = 27;

struct Bench {
    DeviceInfo device;
    Files files{{.resources = {"."}}};
    PngCodec codec;
    // Members are initialised in the order of their declaration, so the runtime has to stand below
    // the three that it is built from.
    Runtime runtime{{device, files, codec}};

    // Noise, which no two blocks share, in the shape that `isInside` gives it.
    template <class IsInside>
    ImageFrame picture(int width, int height, IsInside isInside) {
        Bitmap bitmap{width, height};
        for (int i = 0; i < width * height; ++i) {
            // Drawn for the clear pixels too, so the sequence of random numbers does not depend on
            // the shape.
            const auto color = static_cast<std::uint32_t>(runtime.random().between(0, 0xFFFFFF));
            bitmap.pixels.push_back(isInside(i % width, i / width) ? 0xFF000000U | color : 0);
        }
        return frameOf(bitmap);
    }

    ImageFrame hills(int skyline) {
        return picture(kWidth, kHeight, [=](int x, int y) { return y >= skyline + 40 * std::sin(x / 20.0); });
    }

    // Every fourth tile is a slope.
    std::vector<ImageFrame> tiles() {
        // Tile columns 0, 4, 8 and 12 of the 16 keep the pixels where x % 24 < y % 24, a triangle
        // at the lower left. The other columns are solid.
        const auto isSolid = [](int x, int y) { return x / kTileSize % 4 != 0 || x % kTileSize < y % kTileSize; };
        return cutGrid(picture(16 * kTileSize, 8 * kTileSize, isSolid), {kTileSize, kTileSize});
    }

    // Three scrolled backdrops and 500 tiles.
    Group& level() {
        for (const int skyline : {-100, 100, 200}) {
            const ImageFrame backdrop = hills(skyline);
            for (const double x : {123.4, 123.4 + kWidth})
                runtime.stage().add<Image>(backdrop).setPosition({x, kHeight / 2.0});
        }
        auto& layer = runtime.stage().add<Group>();
        layer.setPosition({5.3, 12.6});
        const std::vector<ImageFrame> frames = tiles();
        for (std::size_t i = 0; i < 500; ++i) {
            // There are 360 / 24 = 15 rows, so tile 405 starts again at row 0 and the last 95
            // tiles lie over earlier ones.
            const std::size_t row = i / kTilesAcross % (kHeight / kTileSize);
            layer.add<Image>(frames[i % frames.size()])
                .setPosition(Vec2{static_cast<double>(i % kTilesAcross), static_cast<double>(row)} * kTileSize);
        }
        return layer;
    }

    void timeDrawing(benchmark::State& state) {
        for ([[maybe_unused]] auto pass : state)
            benchmark::DoNotOptimize(runtime.display().draw().pixels.data());
    }
};

void drawLevel(benchmark::State& state) {
    Bench bench;
    bench.level();
    bench.timeDrawing(state);
}

void drawTintedLevel(benchmark::State& state) {
    Bench bench;
    bench.level();
    bench.runtime.stage().setFillColor({0.5, 0.6, 0.7});
    bench.timeDrawing(state);
}

void drawZoomedLevel(benchmark::State& state) {
    Bench bench;
    // level() returns the layer of tiles, so the backdrops keep their size.
    bench.level().scale(1.5, 1.5);
    bench.timeDrawing(state);
}

void drawFiftyTurnedSprites(benchmark::State& state) {
    Bench bench;
    const ImageFrame ball = bench.picture(48, 48, [](int x, int y) { return std::hypot(x - 24, y - 24) < 20; });
    for (int i = 0; i < 50; ++i) {
        auto& sprite = bench.runtime.stage().add<Image>(ball);
        sprite.setPosition({30.0 + 11 * i, 30.0 + 6 * i});
        // The angles run from 1 to 344 and miss 90, 180 and 270, so no sprite stands at a plain
        // quarter turn.
        sprite.rotation = 7 * i + 1;
    }
    bench.timeDrawing(state);
}

void stepFiveHundredAnimations(benchmark::State& state) {
    Bench bench;
    // One list of sequences serves all 500 images, so the tiles are cut once.
    const auto sequences = std::make_shared<const Sequences>(Sequences{{"spin", bench.tiles(), 8000}});
    for (int i = 0; i < 500; ++i)
        bench.runtime.stage().add<AnimatedImage>(sequences).play();
    for ([[maybe_unused]] auto pass : state)
        bench.runtime.step();
}

BENCHMARK(drawLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawTintedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawZoomedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawFiftyTurnedSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepFiveHundredAnimations)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dz
