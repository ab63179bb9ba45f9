#include "platform/sdl/MixerOutput.h"

#include "platform/audio/Audio.h"
#include "support/OggPages.h"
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
