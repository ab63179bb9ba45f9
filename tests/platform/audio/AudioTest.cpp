/*
 * Checks how Audio keeps track of channels, fades and stream positions, using made-up Ogg headers
 * and no real sound. The tests set the clock through advance(), which takes an absolute time in
 * milliseconds, so results follow from plain sums. GainMeter stands in for the output and records
 * what Audio asks of it, while one test runs with no output at all. Files that are refused are
 * checked through the messages in reported.
 */
#include "platform/audio/Audio.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace dz {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// As much of an Ogg file as tells its length.
std::string oggOf(std::uint32_t rate, std::uint64_t samples) {
    // Lowest byte first: 1000 in 4 bytes is E8 03 00 00.
    const auto littleEndian = [](std::uint64_t number, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i, number >>= 8U)
            bytes += static_cast<char>(number & 0xFFU);
        return bytes;
    };
    // The s suffix keeps the zero bytes inside the literals, which a plain C string would cut off.
    // A page header of 28 bytes comes first, then the start of the Vorbis header: version, one
    // channel, rate.
    std::string first = "OggS"s + std::string(24, '\0') + "\1vorbis\0\0\0\0\1"s + littleEndian(rate, 4);
    // Pads the Vorbis header to its full 30 bytes, so that the next page starts at 28 + 30 = 58.
    first.resize(58);
    // Flag 4 marks the last page, and its position field holds the number of samples in the
    // stream.
    return first + "OggS\0\4"s + littleEndian(samples, 8);
}

// 1000 samples a second, 2000 samples.
std::string twoSecondOgg() {
    return oggOf(1000, 2000);
}

// Keeps only the last value it was given. Gain and start are taken from whichever channel was set
// last, so tests that read them use channel 1; -1 means that nothing has been played.
struct GainMeter : AudioOutput {
    double gain = 0;
    double startedAt = -1;
    bool isPaused = false;

    std::unique_ptr<Samples> load(const Clip&, std::string) override { return nullptr; }
    void play(int, const Clip& clip, int) override { startedAt = clip.resumeAt; }
    void stop(int) override {}
    void setPaused(int channel, bool paused) override { isPaused = channel == 1 ? paused : isPaused; }
    void setGain(int, double value) override { gain = value; }
};

struct AudioTest : testing::Test, TestRuntime {
    AudioTest() { files.write(Folder::Resource, "tone.ogg", twoSecondOgg()); }

    // Declared before audio, which is given its address: it is constructed first and destroyed
    // last.
    GainMeter output;
    Audio audio{files, runtime.log, &output};
};

TEST_F(AudioTest, WithNoOutputAChannelIsBusyForTheLengthOfItsPasses) {
    Audio silent(files, runtime.log, nullptr);
    // The file on disk is tone.ogg; a name ending in .m4a is looked up as .ogg.
    const SoundClip tone = silent.loadSound("tone.m4a");
    silent.reserveChannels(14);
    // Channels 1 to 14 are reserved, so an automatic choice starts at 15. After 16 none is left,
    // but a reserved channel can still be asked for by number.
    EXPECT_EQ(silent.play(tone), 15);
    EXPECT_EQ(silent.play(tone, {.loops = 1}), 16);
    EXPECT_EQ(silent.play(tone), std::nullopt);
    silent.play(tone, {.channel = 1, .loops = kLoopForever});

    const auto busyAt = [&](double time) {
        silent.advance(time);
        return std::vector{silent.isChannelPlaying(15), silent.isChannelPlaying(16), silent.isChannelPlaying(1)};
    };
    EXPECT_THAT(busyAt(1999), ElementsAre(true, true, true));
    // A channel is free at the very millisecond its sound ends. One loop means two passes, so
    // channel 16 lasts until 4000.
    EXPECT_THAT(busyAt(2000), ElementsAre(false, true, true));
    EXPECT_THAT(busyAt(4000), ElementsAre(false, false, true));
}

TEST_F(AudioTest, FadesScaleTheChannelsVolumeAndLeaveItAsItWas) {
    audio.setVolume(1, 0.6);
    audio.play(audio.loadStream("tone.ogg"), {.channel = 1, .loops = kLoopForever, .fadeIn = 1000});
    EXPECT_EQ(output.gain, 0);
    audio.advance(500);
    EXPECT_DOUBLE_EQ(output.gain, 0.3);
    // While fading in, volume() gives the channel's own setting and not the gain heard.
    EXPECT_EQ(audio.volume(1), 0.6);

    audio.advance(1500);
    audio.fadeOut(1, 400);
    audio.advance(1800);
    // 300 of 400 ms have passed, so a quarter of 0.6 is left. During a fade-out volume() reports
    // this lower value, and the setting is back once the channel has stopped.
    EXPECT_NEAR(output.gain, 0.15, 1e-9);
    EXPECT_NEAR(audio.volume(1), 0.15, 1e-9);
    audio.advance(1901);
    EXPECT_FALSE(audio.isChannelPlaying(1));
    EXPECT_EQ(audio.volume(1), 0.6);
}

TEST_F(AudioTest, AStreamKeepsItsPlaceUntilItIsRewoundOrEnds) {
    const SoundClip stream = audio.loadStream("tone.ogg");
    audio.play(stream, {.channel = 1});
    audio.advance(500);
    audio.pause(1);
    // Coming back from a suspension must not resume a channel that was paused on its own.
    audio.setSuspended(true);
    audio.setSuspended(false);
    EXPECT_TRUE(output.isPaused);
    audio.advance(9000);
    audio.resume(1);
    audio.advance(9200);
    audio.stop(1);
    audio.play(stream, {.channel = 1});
    // 500 ms before the pause and 200 after it; the 8500 ms spent paused do not count.
    EXPECT_EQ(output.startedAt, 700);

    // Started at 9200 from 700, the stream has 1300 ms left and ends exactly here, so the next
    // play begins at 0.
    audio.advance(10500);
    audio.play(stream, {.channel = 1});
    EXPECT_EQ(output.startedAt, 0);

    audio.advance(11000);
    audio.stop(1);
    audio.rewind(stream);
    audio.play(stream, {.channel = 1});
    EXPECT_EQ(output.startedAt, 0);
}

TEST_F(AudioTest, AMissingOrDamagedFileIsReportedAndPlaysNothing) {
    // The sample count takes bytes 64 to 71, so this cut leaves two of its eight.
    files.write(Folder::Resource, "cut.ogg", twoSecondOgg().substr(0, 66));
    // A rate and a length that no sound has.
    files.write(Folder::Resource, "fast.ogg", oggOf(0xFFFFFFFFU, 1));
    files.write(Folder::Resource, "slow.ogg", oggOf(1, 1));
    // One sample more than an hour at this rate.
    files.write(Folder::Resource, "endless.ogg", oggOf(1000, 3'600'001));
    // Too long to be decoded whole, though not to be streamed.
    files.write(Folder::Resource, "long.ogg", oggOf(1000, 63'001));
    EXPECT_EQ(audio.play(audio.loadSound("cut.ogg")), std::nullopt);
    EXPECT_EQ(audio.play(audio.loadStream("gone.m4a")), std::nullopt);
    EXPECT_EQ(audio.play(audio.loadStream("fast.ogg")), std::nullopt);
    EXPECT_EQ(audio.play(audio.loadStream("slow.ogg")), std::nullopt);
    EXPECT_EQ(audio.play(audio.loadStream("endless.ogg")), std::nullopt);
    EXPECT_EQ(audio.play(audio.loadSound("long.ogg")), std::nullopt);
    // Getting channel 1 shows that none of the refused sounds took a channel.
    EXPECT_EQ(audio.play(audio.loadStream("long.ogg")), 1);
    EXPECT_THAT(reported, ElementsAre(HasSubstr("cut.ogg"), HasSubstr("gone.ogg"),
                                      HasSubstr("fast.ogg declares 4294967295 samples a second"),
                                      HasSubstr("slow.ogg declares 1 sample a second"),
                                      HasSubstr("endless.ogg declares 3600001 samples"),
                                      HasSubstr("long.ogg plays for 63.001 s")));
}

// A channel that has been left to run a long while is wound back in one step, to where it would be.
TEST_F(AudioTest, ALoopingChannelIsWoundBackInOneStep) {
    const SoundClip stream = audio.loadStream("tone.ogg");
    audio.play(stream, {.channel = 1, .loops = kLoopForever});
    // A double holds this time exactly, as it is below 2 to the power 53. After whole passes of
    // 2000 ms, 700 are left over.
    audio.advance(2000 * 1e12 + 700);
    audio.stop(1);
    audio.play(stream, {.channel = 1});
    EXPECT_EQ(output.startedAt, 700);

    audio.play(audio.loadSound("tone.ogg"), {.channel = 2, .loops = 3});
    // Three loops are four passes, 8000 ms in all, counted from the time that channel 2 was
    // started.
    audio.advance(2000 * 1e12 + 700 + 7999);
    EXPECT_TRUE(audio.isChannelPlaying(2));
    audio.advance(2000 * 1e12 + 700 + 8000);
    EXPECT_FALSE(audio.isChannelPlaying(2));
}

} // namespace
} // namespace dz
