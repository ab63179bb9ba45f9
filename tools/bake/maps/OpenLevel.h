#pragma once

#include "maps/LevelPlan.h"

namespace dz::bake {

// A level's plan together with the kinds and tilesets that it points into.
struct OpenLevel {
    explicit OpenLevel(const std::vector<SourceLine>& lines);
    OpenLevel(const OpenLevel&) = delete;
    OpenLevel& operator=(const OpenLevel&) = delete;

    const Kinds kinds;
    const LevelSource source;
    const Tilesets tilesets;
    const LevelPlan plan;
};

// The lines of a .level file, of which there is at least one.
std::vector<SourceLine> readLevelLines(const std::filesystem::path& file);

} // namespace dz::bake
