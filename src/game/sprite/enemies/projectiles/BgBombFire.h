#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// The part of a bomb's explosion that hurts. It is invisible, and only its own moves find the hero.
class BgBombFire final : public Sprite {
public:
    BgBombFire(Level& level, Vec2 centre, int layer);

    void spread(double distance);

    Response filter(Sprite& /*other*/) override { return Response::Cross; }
    void handleCollisions(const MoveResult& move) override;
};

} // namespace dz
