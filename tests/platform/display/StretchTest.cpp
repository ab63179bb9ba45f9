/*
 * Stretches a picture of ten pixels numbered '0' to '9' and compares whole rows as text, gaps
 * included.
 */
#include "platform/display/raster/Stretch.h"

#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

#include <numeric>

namespace dz::raster {
namespace {

TEST(Stretch, TakesThePixelUnderEachCentreAndLeavesTheRestOfTheRowAlone) {
    Bitmap picture{5, 2, std::vector<std::uint32_t>(10)};
    std::iota(picture.pixels.begin(), picture.pixels.end(), '0');
    const auto stretched = [&](int width, int height) {
        std::vector<Pixel> target(static_cast<std::size_t>((width + 1) * height), '|');
        stretch(picture, {target.data(), width, height, width + 1});
        return std::string(target.begin(), target.end());
    };

    EXPECT_EQ(stretched(10, 4), "0011223344|0011223344|5566778899|5566778899|");
    EXPECT_EQ(stretched(7, 3), "0112334|5667889|5667889|");
    // Column centres fall at 1.25 and 3.75 and the row centre at 1.0, so columns 1 and 3 of the
    // second row are taken.
    EXPECT_EQ(stretched(2, 1), "68|");
    EXPECT_EQ(stretched(0, 2), "||");
}

} // namespace
} // namespace dz::raster
