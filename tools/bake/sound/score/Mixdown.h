#pragma once

#include "score/Score.h"
#include "synth/Audio.h"

namespace dz::bake {

// Plays the score as a seamless loop, exactly as long as its bars, at the score's loudness on average.
Audio mixTrack(const Score& score);

// Plays the score once, until its tail has died, at the score's loudness at its loudest.
Audio mixEffect(const Score& score);

} // namespace dz::bake
