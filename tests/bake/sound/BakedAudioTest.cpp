/*
 * Decodes every baked music track and sound effect whole and measures the samples, so that it
 * judges what a player will hear rather than the scores behind it. Both tests list a folder under
 * DZ_AUDIO_DIR, require that it is not empty, and hold each file to limits of length, loudness and
 * peak. Music must also join its own start smoothly, and effects must begin promptly and fade out.
 */
#include "synth/Mastering.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <span>

namespace dz::bake {
namespace {

std::vector<std::filesystem::path> filesIn(const char* folder) {
    return {std::filesystem::directory_iterator(std::filesystem::path(DZ_AUDIO_DIR) / folder), {}};
}

Audio decode(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path.string() + " is not Ogg Vorbis");
    Audio audio(static_cast<std::size_t>(ov_pcm_total(&file, -1)));
    Sample* next = audio.data();
    float** channels = nullptr;
    // A call yields at most 4096 samples for each channel, often fewer, and 0 at the end, so the
    // write position carries over from one call to the next.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        for (long i = 0; i < count; ++i)
            *next++ = {channels[0][i], channels[1][i]};
    }
    ov_clear(&file);
    return audio;
}

float peakOf(std::span<const Sample> samples) {
    float peak = 0;
    for (const Sample sample : samples)
        peak = std::max(peak, sample.peak());
    return peak;
}

float stepBetween(Sample from, Sample to) {
    // The second sample is a copy, so it can hold the difference without touching the track.
    return (to += from * -1).peak();
}

TEST(BakedAudio, TracksAreLongEquallyLoudUnclippedAndLoopWithoutAClick) {
    const auto files = filesIn("music");
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename());
        const Audio track = decode(path);
        // Stops here for a short track, because the checks below index and slice both of its ends.
        ASSERT_GE(track.size(), samplesIn(40));
        EXPECT_NEAR(averageLoudness(track), -17, 0.5);
        EXPECT_LT(peakOf(track), gainOf(-1));

        // The step across the seam is no greater than those that the wave takes anyway in the milliseconds around it.
        float usualStep = 0;
        // At i = 1 this measures the first step of the track and the last one, then moves inwards
        // from both ends.
        for (std::size_t i = 1; i < samplesIn(0.003); ++i) {
            usualStep = std::max({usualStep, stepBetween(track[i - 1], track[i]),
                                  stepBetween(track[track.size() - i - 1], track[track.size() - i])});
        }
        EXPECT_LE(stepBetween(track.back(), track.front()), usualStep);
        EXPECT_GT(peakOf(std::span(track).last(samplesIn(0.05))), gainOf(-45)) << "a gap before the seam";
    }
}

TEST(BakedAudio, EffectsStartAtOnceAreAudibleUnclippedAndDieAway) {
    const auto files = filesIn("sfx");
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename());
        const Audio effect = decode(path);
        // The length has to be certain before the first 0.04 seconds are sliced off below.
        ASSERT_GT(effect.size(), samplesIn(0.04));
        EXPECT_LE(effect.size(), samplesIn(63)) << "longer than the game decodes a sound whole";
        EXPECT_GT(peakOf(std::span(effect).first(samplesIn(0.04))), gainOf(-45));
        EXPECT_GT(peakLoudness(effect), -25);
        EXPECT_LT(peakLoudness(effect), -10);
        EXPECT_LT(peakOf(effect), gainOf(-1));
        EXPECT_LT(effect.back().peak(), gainOf(-55));
    }
}

} // namespace
} // namespace dz::bake
