#pragma once

#include "game/sprite/obstacles/MovingPlatform.h"

namespace dz {

class GrappleTrigger;

// A mine platform with a ring to swing from. It takes along its anchor, the zone named by "trigger" and a hero who
// hangs from it.
class GrapplePlatform final : public MovingPlatform {
public:
    GrapplePlatform(Level& level, const ObjectRecord& object);

private:
    void spriteUpdate() override;
    void moveSubSprites(Vec2 centre) override;
    void destroySprite() override { anchorSprite_.destroy(); }

    Handle<Sprite> anchorSprite_;
    Handle<GrappleTrigger> triggerSprite_;
    // The zone's centre from the platform's, once it has been looked for.
    std::optional<Vec2> triggerOffset_;
};

} // namespace dz
