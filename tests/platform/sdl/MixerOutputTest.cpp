#include "platform/sdl/MixerOutput.h"

#include "platform/audio/Audio.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The checksum of an Ogg page, taken with its own checksum field as zeros.
std::uint32_t oggChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24U;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum & 0x8000'0000U) != 0 ? (sum << 1U) ^ 0x04C1'1DB7U : sum << 1U;
    }
    return sum;
}

// The file as it is, but with a last page that declares only `samples`.
std::string understated(std::string bytes, std::uint64_t samples) {
    const std::size_t last = bytes.rfind("OggS");
    for (std::size_t i = 0; i < 8; ++i, samples >>= 8U)
        bytes[last + 6 + i] = static_cast<char>(samples & 0xFFU);
    bytes.replace(last + 22, 4, 4, '\0');
    std::uint32_t sum = oggChecksum(std::string_view(bytes).substr(last));
    for (std::size_t i = 0; i < 4; ++i, sum >>= 8U)
        bytes[last + 22 + i] = static_cast<char>(sum & 0xFFU);
    return bytes;
}

struct MixerOutputTest : testing::Test, TestRuntime {
    MixerOutputTest() {
        // The sound card that mixes and plays nothing.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        output = openMixerOutput();
    }

    std::unique_ptr<AudioOutput> output;
};

// A sound decoded whole stops where its file says that it ends, however much more the file holds.
TEST_F(MixerOutputTest, DecodingWholeStopsAtTheDeclaredLength) {
    ASSERT_NE(output, nullptr);
    const std::string baked = files.read(Folder::Resource, "audio/sfx/level_end.ogg");
    files.write(Folder::Resource, "honest.ogg", baked);
    // Nearly five seconds, of which the last page owns up to one.
    files.write(Folder::Resource, "understated.ogg", understated(baked, 44'100));
    Audio audio(files, runtime.log, output.get());

    EXPECT_NE(audio.loadSound("honest.ogg"), nullptr);
    EXPECT_THAT(reported, IsEmpty());
    // A stream as short as this is decoded whole too.
    EXPECT_EQ(audio.loadSound("understated.ogg"), nullptr);
    EXPECT_EQ(audio.loadStream("understated.ogg"), nullptr);
    EXPECT_THAT(reported, ElementsAre(HasSubstr("understated.ogg holds more than the 1 s that it declares"),
                                      HasSubstr("understated.ogg holds more than the 1 s that it declares")));
}

} // namespace
} // namespace dz
