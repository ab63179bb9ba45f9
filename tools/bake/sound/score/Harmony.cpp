/*
 * Turns note names and chord symbols into pitches counted in semitones, where c4 is 60. A chord
 * keeps its root as a semitone and its tones as distances from it, and is placed at a real height
 * only when asked, against a lowest or an upper pitch given by the caller.
 */
#include "score/Harmony.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

namespace dz::bake {
namespace {

constexpr int kOctave = 12;

// Semitones above the root. The order matters, because tone() picks by place: second for the
// third, third for the fifth, fourth for the seventh. So tone 3 of a sus4 is its fourth, and tone
// 7 of a "6" is its sixth.
const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},
    {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"aug", {0, 4, 8}}};

// Takes a letter and its sharp or flat off the front of the word. `letters` holds each letter at its semitone.
std::optional<int> takeSemitone(std::string_view& word, std::string_view letters) {
    const std::size_t place = word.empty() ? word.npos : letters.find(word[0]);
    if (place == word.npos) return std::nullopt;
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(place) + accidental;
}

// The second remainder is for negative differences: semitone 0 from 62 up gives -62 % 12 = -2,
// then 10, so 72.
int raiseTo(int semitone, int lowest) {
    return lowest + ((semitone - lowest) % kOctave + kOctave) % kOctave;
}

} // namespace

int readPitch(const SourceLine& line, std::string_view word) {
    std::string_view octave = word;
    const auto semitone = takeSemitone(octave, "c d ef g a b");
    // The octave is a single digit. With f#4, semitone 6 and octave 4 give 6 + 12 * 5 = 66.
    if (!semitone || octave.size() != 1) line.fail(fmt::format("expected a note such as f#4, found \"{}\"", word));
    return *semitone + kOctave * (line.toInt(octave) + 1);
}

Chord::Chord(const SourceLine& line, std::string_view symbol) {
    std::string_view kind = symbol;
    const auto root = takeSemitone(kind, "C D EF G A B");
    if (!root || !kChordKinds.contains(kind)) line.fail(fmt::format("unknown chord \"{}\"", symbol));
    root_ = *root;
    intervals_ = kChordKinds.at(kind);
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> pitches;
    // Each tone is folded on its own, so the result need not ascend: C from 64 up gives 72, 64,
    // 67.
    for (const int interval : intervals_)
        pitches.push_back(raiseTo(root_ + interval, lowest));
    return pitches;
}

int Chord::tone(const SourceLine& line, int degree, int lowest) const {
    // Degree 10 has remainder 2 and so index 1, the third, and the division below adds one octave.
    const int withinOctave = (degree - 1) % 7;
    if (degree < 1 || withinOctave % 2 != 0) line.fail(fmt::format("a chord has no tone {}", degree));
    const auto index = static_cast<std::size_t>(withinOctave / 2);
    // A triad has no seventh, and gives its octave instead.
    const int interval = index < intervals_.size() ? intervals_[index] : kOctave;
    return raiseTo(root_, lowest) + interval + kOctave * ((degree - 1) / 7);
}

int Chord::toneUnder(int pitch) const {
    constexpr int kMinorThird = 3;
    // The window is the twelve pitches that end a minor third under the pitch, so its highest tone
    // is the nearest. Under 72 it spans 58 to 69, and a C chord gives 67.
    const std::vector<int> pitches = voicing(pitch - kMinorThird - kOctave + 1);
    return *std::max_element(pitches.begin(), pitches.end());
}

} // namespace dz::bake
