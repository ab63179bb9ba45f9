/*
 * Parses instruments, each a named list of layers, from lines of words. A layer line starts with a
 * wave, and every further word is a name=value setting that a table of setters checks and stores.
 * The layer parser also serves the score reader, so it reports "not a layer" by an empty result
 * and leaves the caller to decide whether that is a mistake.
 */
#include "score/PatchReader.h"

#include "score/Setting.h"

#include <fmt/core.h>

namespace dz::bake {
namespace {

// Bounds each time by itself, not their sum.
constexpr double kLongestSeconds = 20;

const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                         {"pulse", Wave::Pulse}, {"noise", Wave::Noise},       {"grit", Wave::Grit}};

// The third number may be left out and is then 0.
Wobble readWobble(const Setting& setting) {
    const auto numbers = setting.numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

// A fractional count is cut down, so 2.9 becomes 2. The last two numbers may be left out and are
// then 0.
Repeat readRepeat(const Setting& setting) {
    const auto numbers = setting.numbers(4);
    if (numbers[0] < 1 || numbers[1] < 0) setting.line.fail("repeat needs a count from 1 and a time from 0");
    return {static_cast<int>(numbers[0]), numbers[1], numbers[2], numbers[3]};
}

using Setter = void (*)(Layer&, const Setting&);

// To add a setting, add an entry here: readLayer looks names up in this table and has no other
// list. The ranges are checked as the value is read, so a bad value fails on its own line. Decay
// and release start at 0.001, which keeps them above zero.
const std::map<std::string, Setter> kSetters{
    {"hz", [](Layer& to, const Setting& from) { to.hertz = from.curve(); }},
    {"ratio", [](Layer& to, const Setting& from) { to.ratio = from.curve(); }},
    {"width", [](Layer& to, const Setting& from) { to.width = from.curve(); }},
    {"fm", [](Layer& to, const Setting& from) { to.fmRatio = from.number(0, 32); }},
    {"depth", [](Layer& to, const Setting& from) { to.fmDepth = from.curve(); }},
    {"drive", [](Layer& to, const Setting& from) { to.drive = from.number(0, 50); }},
    {"lowpass", [](Layer& to, const Setting& from) { to.lowpass = from.curve(); }},
    {"bandpass", [](Layer& to, const Setting& from) { to.bandpass = from.curve(); }},
    {"highpass", [](Layer& to, const Setting& from) { to.highpass = from.curve(); }},
    {"q", [](Layer& to, const Setting& from) { to.resonance = from.number(0.1, 50); }},
    {"attack", [](Layer& to, const Setting& from) { to.envelope.attack = from.number(0, kLongestSeconds); }},
    {"hold", [](Layer& to, const Setting& from) { to.envelope.hold = from.number(0, kLongestSeconds); }},
    {"decay", [](Layer& to, const Setting& from) { to.envelope.decay = from.number(0.001, kLongestSeconds); }},
    {"sustain", [](Layer& to, const Setting& from) { to.envelope.sustain = from.number(0, 1); }},
    {"release", [](Layer& to, const Setting& from) { to.envelope.release = from.number(0.001, kLongestSeconds); }},
    {"vibrato", [](Layer& to, const Setting& from) { to.vibrato = readWobble(from); }},
    {"tremolo", [](Layer& to, const Setting& from) { to.tremolo = readWobble(from); }},
    {"repeat", [](Layer& to, const Setting& from) { to.repeat = readRepeat(from); }},
    {"at", [](Layer& to, const Setting& from) { to.start = from.number(0, kLongestSeconds); }},
    {"gain", [](Layer& to, const Setting& from) { to.decibels = from.number(-60, 24); }},
    {"pan", [](Layer& to, const Setting& from) { to.pan = from.number(-1, 1); }},
};

} // namespace

// Only a first word that is no wave gives an empty result. Once the wave is known, a bad setting
// fails the line. Settings apply from left to right, so a repeated one overrides the earlier.
std::optional<Layer> readLayer(const SourceLine& line) {
    const auto words = line.words();
    if (words.empty() || !kWaves.contains(words[0])) return std::nullopt;
    Layer layer{.wave = kWaves.at(words[0])};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const Setting setting = Setting::of(line, words[i]);
        // Checked before the lookup, since at() would throw an error that does not name the line.
        if (!kSetters.contains(setting.name)) setting.failAsUnknown();
        kSetters.at(setting.name)(layer, setting);
    }
    return layer;
}

Patches readPatches(const std::vector<SourceLine>& lines) {
    Patches patches;
    // Points into the map. A std::map does not move its elements as it grows, so the pointer stays
    // valid while patches are added.
    Patch* current = nullptr;
    for (const SourceLine& line : lines) {
        const auto words = line.words();
        if (words.empty()) continue;
        // A "patch" line with too few or too many words falls through to readLayer, finds no wave
        // there and gets the general message below.
        if (words.size() == 2 && words[0] == "patch") {
            if (patches.contains(words[1])) line.fail(fmt::format("there is already a patch \"{}\"", words[1]));
            // The patch exists from here on, even if no layer follows. An empty one is refused
            // only when a part uses it, in ScoreReader::finish.
            current = &patches[words[1]];
            continue;
        }
        const auto layer = readLayer(line);
        if (!layer || current == nullptr) line.fail("expected \"patch <name>\" or a layer under one");
        current->push_back(*layer);
    }
    return patches;
}

} // namespace dz::bake
