#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A harmless figure that swings in a flat figure of eight about its place. It goes by the clock, so all swing together.
class MagnetMan final : public Sprite {
public:
    MagnetMan(Level& level, const ObjectRecord& object);

    void update() override;
};

} // namespace dz
