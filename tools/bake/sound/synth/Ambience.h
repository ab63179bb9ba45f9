#pragma once

#include "synth/Audio.h"

namespace dz::bake {

// Repeats of the input every `seconds`, from side to side and ever duller, without the input itself.
Audio echoOf(const Audio& input, double seconds);

// The input's reverberation in a room that takes `seconds` to fall by 60 dB, without the input itself.
Audio reverbOf(const Audio& input, double seconds);

} // namespace dz::bake
