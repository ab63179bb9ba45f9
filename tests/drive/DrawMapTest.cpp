#include "drive/DrawMap.h"

#include "launch/Session.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace dz::drive {
namespace {

// Tiles of noise, with margins, spacing, all flips and an external tileset of oblong ones. The expected picture is the
// Tiled editor's: tmxrasterizer --no-smoothing map.tmx expected.png
TEST(DrawMap, GivesTheEditorsPixels) {
    const std::filesystem::path folder = sourcePath("tests/drive/editor");
    Session session({.resources = folder.string()});
    const Bitmap drawn = drawMap(session.runtime(), "map.tmx");
    const Bitmap expected = PngCodec().load(folder / "expected.png");
    EXPECT_EQ(drawn.width, expected.width);
    EXPECT_TRUE(drawn.pixels == expected.pixels);
}

} // namespace
} // namespace dz::drive
