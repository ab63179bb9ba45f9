#pragma once

#include "game/backgrounds/Background.h"

namespace dz {

class Textures;

// The painted land under the world map's roads. It scrolls sideways exactly as they do.
class WorldMap final : public Background {
public:
    WorldMap(App& owner, Group& parent);

    // A picture of the land that is missing, or refused from its header, is the Failure that building it would give.
    static void checkPictures(const Textures& textures);

private:
    void slide(Vec2 shift) override;
};

} // namespace dz
