#pragma once

#include "platform/audio/AudioOutput.h"

namespace dz {

// The sound card, through SDL_mixer. Null when there is none, and the game then runs silently.
std::unique_ptr<AudioOutput> openMixerOutput();

} // namespace dz
