/*
 * Checks the path from written notes to encoded music: single voices, the loudness meter and the
 * limiter, then the reading of scores, their mixing into a loop and their error messages. Sources
 * are written on one line and split by linesOf, so the number in an expected message is the place
 * of the statement between semicolons. Pitches are numbered by semitones, with 60 for c4 and 69
 * for a4.
 */
#include "platform/files/TemporaryFolder.h"
#include "score/Mixdown.h"
#include "score/ScoreReader.h"
#include "score/Setting.h"
#include "synth/Mastering.h"
#include "synth/OggEncoder.h"
#include "synth/Voice.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace dz::bake {
namespace {

// Semicolons stand for line ends.
std::vector<SourceLine> linesOf(std::string_view text) {
    std::vector<SourceLine> lines;
    for (const std::string& line : splitAt(text, ';'))
        lines.push_back({"tune", int(lines.size()) + 1, line});
    return lines;
}

// Every score gets a single instrument, "ring", so any other name is unknown to it.
Score scoreOf(std::string_view text) {
    return readScore(linesOf(text), readPatches(linesOf("patch ring; sine decay=3; noise gain=-30")));
}

Audio secondOf(std::string_view layer, int pitch) {
    Audio audio = playNote({*readLayer(linesOf(layer)[0])}, pitch, 1);
    // Exactly one second, so that a tone of whole hertz completes whole cycles and does not leak
    // into the frequencies measured beside it.
    audio.resize(kSampleRate);
    return audio;
}

double amplitudeAt(const Audio& audio, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        sum += double{audio[i].left} * std::polar(1.0, 2 * std::numbers::pi * hertz * double(i) / kSampleRate);
    }
    // A sine of amplitude A over N samples sums to A * N / 2, hence the doubling and the division.
    return 2 * std::abs(sum) / double(audio.size());
}

TEST(Synth, OscillatorsAreInTuneAndDoNotAlias) {
    constexpr int kA6 = 93;
    constexpr double kHertz = 1760;
    for (const char* layer : {"saw sustain=1", "pulse sustain=1", "triangle sustain=1"}) {
        const Audio note = secondOf(layer, kA6);
        // The fundamental of a full-scale saw is 2 / pi, about 0.64, and that of a triangle 8 /
        // pi², about 0.81.
        EXPECT_GT(amplitudeAt(note, kHertz), 0.6) << layer;
        // The 23rd harmonic folds back to here: at 0.028 from a plain saw, and at 0.0015 from a plain triangle.
        EXPECT_LT(amplitudeAt(note, kSampleRate - 23 * kHertz), 0.001) << layer;
    }
}

TEST(Synth, TheMeterReadsAFullScaleStereoToneAsZero) {
    // A full-scale sine in one channel would read about -3, and the second channel adds 3. The
    // pitch of 0 has no say, as hz fixes the tone.
    EXPECT_NEAR(averageLoudness(secondOf("sine hz=997 sustain=1", 0)), 0, 1);
}

TEST(Synth, TheLimiterHoldsPeaksAndLeavesTheRestAlone) {
    Audio audio(kSampleRate, {0.2F, 0.2F});
    // A peak of 2 held to 0.5 needs a gain of 0.25. That takes the left channel at the start,
    // which follows the end in a loop, from 0.2 to 0.05.
    audio.back() = {0, -2};
    limit(audio, 0.5F);
    EXPECT_NEAR(audio.back().right, -0.5, 1e-6);
    EXPECT_NEAR(audio.front().left, 0.05, 0.001) << "the cut carries across the seam";
    EXPECT_NEAR(audio[kSampleRate / 2].left, 0.2, 1e-4);
}

TEST(Score, NotationBecomesNotes) {
    // One beat makes a bar of 4 steps, and 2 + 3 bars make 20. In a, "-" holds f#4 for a second
    // step, "3" is the third of Am, 60 above a root of 57, and "*" plays all of G within the
    // octave from c3: 55, 59, 50. The one bar of b repeats to fill its section. Later b takes the
    // chord tone beneath a: under 81 in F that is 77, and -12 makes it 65.
    const Score score = scoreOf("beats 1; part a ring lowest=c3; part b ring;"
                                "section one; chords C | Am G; a c4:1 r f#4 - | 3:2 *; b X..o;"
                                "section two from one; chords F | F | F; a a5:4 | %1 | r; b under a -12;"
                                "play one two");
    const auto notesOf = [](const Part& part) {
        std::vector<std::array<int, 3>> notes;
        for (const Note& note : part.notes)
            notes.push_back({note.step, note.steps, note.pitch});
        return notes;
    };
    using Notes = std::vector<std::array<int, 3>>;
    EXPECT_EQ(score.steps, 20);
    EXPECT_EQ(notesOf(score.parts[0]),
              (Notes{{0, 1, 60}, {2, 2, 66}, {4, 2, 60}, {6, 2, 55}, {6, 2, 59}, {6, 2, 50}, {8, 4, 81}, {12, 4, 81}}));
    EXPECT_EQ(notesOf(score.parts[1]),
              (Notes{{0, 1, 60}, {3, 1, 60}, {4, 1, 60}, {7, 1, 60}, {8, 4, 65}, {12, 4, 65}}));
}

TEST(Score, ALoopIsAsLongAsItsBarsRingsOnAtItsStartAndBakesToTheSameBytes) {
    // Four beats at tempo 240 last one second. The a4 begins at step 14 of 16, so its ring runs
    // past the end and must be heard at the start, where the score itself has a rest.
    const Score score = scoreOf("tempo 240; part a ring reverb=0.2; section s; chords C; a r:14 a4:2; play s");
    const Audio loop = mixTrack(score);
    ASSERT_EQ(loop.size(), samplesIn(1));
    EXPECT_GT(amplitudeAt(Audio(loop.begin(), loop.begin() + 4410), 440), 0.05);
    // The score is mixed anew, so the noise in the patch has to come out the same each time.
    EXPECT_TRUE(encodeOgg(loop, 0.3F) == encodeOgg(mixTrack(score), 0.3F));
}

TEST(Score, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"part a lute", "tune:1: unknown instrument \"lute\""},
        {"effect; sine hertz=3", "tune:2: unknown setting \"hertz\""},
        {"effect; sine hz=200>0@1", "tune:2: hz must stay above 0"},
        {"effect; sine pan=2", "tune:2: pan must be from -1 to 1"},
        {"section s; chords C | H", "tune:2: unknown chord \"H\""},
        {"part a ring; section s; chords C | C; a c4:16 | d4:8", "tune:4: bar 2 has 8 steps, not 16"},
        {"part a ring; section s; chords C; a c4:16 | c4", "tune:4: a has more bars than the chords"},
        {"part a ring; section s; chords C; a 2:16; play s", "tune:4: a chord has no tone 2"},
        {"part a ring; section s; chords C; play s", "tune:1: this never sounds"},
        {"play s", "tune:1: unknown section \"s\""},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { scoreOf(mistake.first); },
                    testing::ThrowsMessage<SourceError>(testing::StrEq(mistake.second)));
    }
}

TEST(Score, ReadsASourceSavedWithAByteOrderMark) {
    const TemporaryFolder folder;
    writeBaked(folder.path() / "tune.score", "\xEF\xBB\xBFpart a ring\nsection s\nchords C\na c4:16\nplay s\n");
    EXPECT_EQ(
        readScore(readSource(folder.path() / "tune.score"), readPatches(linesOf("patch ring; sine"))).parts.size(), 1U);
}

} // namespace
} // namespace dz::bake
