#pragma once

#include "synth/Audio.h"

#include <string>

namespace dz::bake {

// The bytes of an Ogg Vorbis file. Quality runs from 0 to 1.
std::string encodeOgg(const Audio& audio, float quality);

} // namespace dz::bake
