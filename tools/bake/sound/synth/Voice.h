#pragma once

#include "synth/Audio.h"
#include "synth/Patch.h"

namespace dz::bake {

// One note of a patch, held for `seconds`, with its tail. Pitch is in semitones; 69 is the A of 440 Hz.
Audio playNote(const Patch& patch, int pitch, double seconds);

} // namespace dz::bake
