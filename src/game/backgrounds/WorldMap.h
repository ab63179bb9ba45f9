#pragma once

#include "game/backgrounds/Background.h"

namespace dz {

// The painted land under the world map's roads. It scrolls sideways exactly as they do.
class WorldMap final : public Background {
public:
    WorldMap(App& owner, Group& parent);

private:
    void slide(Vec2 shift) override;
};

} // namespace dz
