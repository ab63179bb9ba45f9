#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// For traps that sound all level long: the map can silence one, or have it sound for its whole group.
inline void readSoundGate(Sprite& sprite) {
    sprite.noSfx = sprite.properties.isTrueText("noSfx") || sprite.properties.isTrueBoolean("noSfx");
    sprite.sfxGroup = sprite.properties.has("sfxGroup");
}

} // namespace dz
