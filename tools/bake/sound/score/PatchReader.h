#pragma once

#include "common/SourceFile.h"
#include "synth/Patch.h"

#include <map>

namespace dz::bake {

using Patches = std::map<std::string, Patch>;

// The layer that a line describes, or nothing if the line does not start with a wave's name.
std::optional<Layer> readLayer(const SourceLine& line);

// A file of instruments: each is a line "patch <name>" and the layers under it.
Patches readPatches(const std::vector<SourceLine>& lines);

} // namespace dz::bake
