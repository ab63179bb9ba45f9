#include "score/Mixdown.h"

#include "synth/Ambience.h"
#include "synth/Mastering.h"
#include "synth/Voice.h"

#include <map>
#include <stdexcept>

namespace dz::bake {
namespace {

// Leaves room for the encoder's overshoot, and for effects and music to sound together.
constexpr double kCeilingDecibels = -3.5;
constexpr double kEchoBeats = 0.75;

// Swing lengthens the first half of each beat at the cost of the second.
double secondsAt(const Score& score, int step) {
    const double withinBeat = static_cast<double>(step % kStepsPerBeat) / kStepsPerBeat;
    const double beats = static_cast<double>(step) / kStepsPerBeat + score.swing * std::min(withinBeat, 1 - withinBeat);
    return beats * 60 / score.tempo;
}

Audio play(const Score& score, const Part& part) {
    // Music repeats its notes, so each pitch and length is synthesised only once.
    std::map<std::pair<int, std::size_t>, Audio> played;
    Audio audio(samplesIn(secondsAt(score, score.steps)));
    for (const Note& note : part.notes) {
        const double start = secondsAt(score, note.step);
        const double held = (secondsAt(score, note.step + note.steps) - start) * part.gate;
        const auto [place, isNew] = played.try_emplace({note.pitch, samplesIn(held)});
        if (isNew) place->second = playNote(part.patch, note.pitch, held);
        mixInto(audio, place->second, samplesIn(start), panGains(part.pan) * note.strength);
    }
    return audio;
}

Audio mix(const Score& score) {
    Audio dry;
    Audio toEcho;
    Audio toRoom;
    for (const Part& part : score.parts) {
        const Audio audio = play(score, part);
        // Each part is measured, so that a balance holds when an instrument is changed for another.
        const float gain = gainOf(part.level - averageLoudness(audio));
        const auto send = [&](Audio& bus, double share) {
            if (share > 0) mixInto(bus, audio, 0, Sample{gain, gain} * static_cast<float>(share));
        };
        send(dry, 1);
        send(toEcho, part.echo);
        send(toRoom, part.reverb);
    }
    if (!toEcho.empty()) mixInto(dry, echoOf(toEcho, kEchoBeats * 60 / score.tempo), 0, {1, 1});
    if (!toRoom.empty()) mixInto(dry, reverbOf(toRoom, score.roomSeconds), 0, {1, 1});
    removeRumble(dry);
    return dry;
}

void master(Audio& audio, double decibels) {
    const float gain = gainOf(decibels);
    for (Sample& sample : audio)
        sample = sample * gain;
    limit(audio, gainOf(kCeilingDecibels));
}

} // namespace

Audio mixTrack(const Score& score) {
    if (score.steps == 0) throw std::runtime_error("a track must play at least one section");
    Audio audio = mix(score);
    wrapTail(audio, samplesIn(secondsAt(score, score.steps)));
    master(audio, score.loudness - averageLoudness(audio));
    return audio;
}

Audio mixEffect(const Score& score) {
    Audio audio = mix(score);
    master(audio, score.loudness - peakLoudness(audio));
    trimTail(audio);
    return audio;
}

} // namespace dz::bake
