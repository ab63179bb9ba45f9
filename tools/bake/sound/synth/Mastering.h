#pragma once

#include "synth/Audio.h"

namespace dz::bake {

// Loudness in LUFS, weighted for the ear, over the stretches in which anything sounds.
double averageLoudness(const Audio& audio);

// Loudness in LUFS of the loudest tenth of a second, which is how loud a short sound seems.
double peakLoudness(const Audio& audio);

// Takes out the offset and the rumble that no loudspeaker plays.
void removeRumble(Audio& audio);

// Turns the sound down smoothly around each peak above `ceiling`. The end is taken to lead into the start.
void limit(Audio& audio, float ceiling);

// Cuts the sound to `length`, adding what rang on beyond it to the start, as it will sound in a loop.
void wrapTail(Audio& audio, std::size_t length);

// Cuts off the end that is too quiet to hear, with a short fade.
void trimTail(Audio& audio);

} // namespace dz::bake
