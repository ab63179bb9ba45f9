#include "pictures/Png.h"

#include "platform/files/TemporaryFolder.h"
#include "platform/sdl/PngCodec.h"

#include <gtest/gtest.h>

#include <functional>

namespace dz::bake {
namespace {

std::uint32_t argbOf(Pixel pixel) {
    return std::uint32_t{pixel.alpha} << 24U | std::uint32_t{pixel.red} << 16U | std::uint32_t{pixel.green} << 8U |
           pixel.blue;
}

// Baked pictures read back as they were drawn, whichever way the file stores them: a palette with one clear colour,
// a palette with shades of alpha, or, beyond 256 colours, plain pixels.
TEST(Png, ReadsBackWhatWasWrittenInEveryStorage) {
    const TemporaryFolder folder;
    struct Case {
        const char* name;
        std::function<Pixel(int x, int y)> colourAt;
    };
    const Case cases[] = {
        {"keyed",
         [](int x, int y) {
             return (x + y) % 3 == 0 ? Pixel{} : Pixel{200, 40, std::uint8_t(x), 255};
         }},
        {"shaded",
         [](int x, int y) {
             return Pixel{10, 20, 30, std::uint8_t(x * 12 + (y % 2) * 100)};
         }},
        {"rich",
         [](int x, int y) {
             return Pixel{std::uint8_t(x * 13), std::uint8_t(y * 17), 5, 255};
         }},
    };
    PngCodec codec;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas({0, 0, 19, 21});
        canvas.area().each([&](int x, int y) { canvas.set(x, y, each.colourAt(x, y)); });
        const std::filesystem::path file = folder.path() / (std::string(each.name) + ".png");
        writePng(file, canvas);

        const Bitmap bitmap = codec.load(file);
        const raster::BlockImage blocks = codec.loadBlocks(file, readPictureFile(file));
        const raster::BlockImage expected(bitmap);
        ASSERT_EQ(bitmap.width, 19);
        ASSERT_EQ(blocks.height(), 21);
        canvas.area().each([&](int x, int y) {
            const Pixel drawn = canvas.at(x, y);
            const std::uint32_t read = bitmap.pixels[std::size_t(y * 19 + x)];
            // Clear pixels may keep any colour.
            EXPECT_EQ(drawn.alpha == 0 ? read >> 24U : read, argbOf(drawn)) << x << "," << y;
            EXPECT_EQ(blocks.at(x, y), expected.at(x, y)) << x << "," << y;
        });
    }
}

} // namespace
} // namespace dz::bake
