#include "platform/sdl/PngCodec.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dz {
namespace {

// 2 x 2 red pixels whose compressed rows are three.
const std::string kThreeRows("\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00"
                             "\x00\x00\x02\x08\x06\x00\x00\x00\x72\xB6\x0D\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78"
                             "\xDA\x63\xF8\xCF\xC0\xF0\x1F\x84\x19\x30\x18\x00\xA1\x79\x0B\xF5\x30\x2B\x05\x19\x00"
                             "\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
                             74);

// Damage that the decoder mends is no reason to say anything.
TEST(PngCodec, APictureWithMoreRowsThanItShowsDecodesWithoutAWord) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "rows.png";
    writeFile(file, kThreeRows);
    testing::internal::CaptureStderr();
    const Bitmap bitmap = PngCodec().load(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(bitmap.pixels, std::vector<std::uint32_t>(4, 0xFFFF0000U));
}

// Damage to the chunks is refused before the decoder sees it, with the reason.
TEST(PngCodec, DamagedChunksAreRefusedWithTheirReason) {
    std::string flipped = kThreeRows;
    flipped[45] = '\0';
    // A damaged chunk type may hold any byte, which the one line must not take in.
    std::string misnamed = kThreeRows;
    misnamed[misnamed.find("IDAT") + 1] = '\n';
    const std::vector<std::pair<std::string, std::string_view>> cases{
        {kThreeRows.substr(0, 8), "it is damaged (nothing follows its signature)"},
        {kThreeRows.substr(0, 50), "it is damaged (its IDAT chunk is cut short)"},
        {flipped, "it is damaged (its IDAT chunk fails its checksum)"},
        {misnamed, "it is damaged (its I?AT chunk fails its checksum)"},
        {kThreeRows.substr(0, 62), "it is damaged (it ends before its IEND chunk)"},
    };
    for (const auto& [bytes, problem] : cases) {
        EXPECT_THAT([&] { PngCodec().checkIntact("damaged.png", bytes); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(std::string(problem))))
            << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace dz
