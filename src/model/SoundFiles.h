#pragma once

#include "model/Sounds.h"

#include <span>
#include <string_view>

namespace dz {

// When a recording is loaded: at start-up, with the splash scene, or behind the first loading screen.
enum class SoundBatch { Start, Menus, Levels };

struct SoundFile {
    Sound sound;
    SoundBatch batch;
    std::string_view stem; // in audio/sfx/
    std::string_view label;
};

struct MusicFile {
    Music music;
    SoundBatch batch;
    std::string_view stem; // in audio/music/
    std::string_view label;
    std::string_view name;
};

std::span<const SoundFile> soundFiles();
std::span<const MusicFile> musicFiles();

} // namespace dz
