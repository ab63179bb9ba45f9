#include "platform/sdl/PngCodec.h"

#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dz {
namespace {

// Damage that the decoder mends is no reason to say anything: here, 2 x 2 red pixels whose compressed rows are three.
TEST(PngCodec, APictureWithMoreRowsThanItShowsDecodesWithoutAWord) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "rows.png";
    writeFile(file, std::string("\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00"
                                "\x00\x00\x02\x08\x06\x00\x00\x00\x72\xB6\x0D\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78"
                                "\xDA\x63\xF8\xCF\xC0\xF0\x1F\x84\x19\x30\x18\x00\xA1\x79\x0B\xF5\x30\x2B\x05\x19\x00"
                                "\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
                                74));
    testing::internal::CaptureStderr();
    const Bitmap bitmap = PngCodec().load(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(bitmap.pixels, std::vector<std::uint32_t>(4, 0xFFFF0000U));
}

} // namespace
} // namespace dz
