#pragma once

#include "game/sprite/obstacles/MovingPlatform.h"

namespace dz {

// A raft on rising lava: it follows no track, but keeps its height above the sprite named by "lavaSprite".
class FloatingPlatform final : public MovingPlatform {
public:
    FloatingPlatform(Level& level, const ObjectRecord& object);

    void onSpriteInitialization() override;
    void update() override;
    void handleCollisions(const MoveResult& move) override;

private:
    Handle<Sprite> lava_;
};

} // namespace dz
