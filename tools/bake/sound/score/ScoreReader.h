#pragma once

#include "score/PatchReader.h"
#include "score/Score.h"

namespace dz::bake {

// Reads a track, a jingle or an effect. docs/sound.md describes the notation.
Score readScore(const std::vector<SourceLine>& lines, const Patches& instruments);

} // namespace dz::bake
