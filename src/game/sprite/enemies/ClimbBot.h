#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Crawls up and down, or to and fro, on the mesh, ladder or enemy mesh that it starts on. Anywhere else it sits still.
// One blow ends it.
class ClimbBot final : public Enemy {
public:
    ClimbBot(Level& level, const ObjectRecord& object);

    void update() override;
    void updateSequence() override;
    void spriteListener(const AnimationEvent& event) override;
    Response filter(Sprite& other) override;

private:
    std::optional<Rect> findBounds() const;
    bool isAtBounds() const;

    Vec2 heading_;
    double speed_;
    // Measured once, when all the level's objects exist. A stationary robot has none.
    std::optional<Rect> bounds_;
    bool needsBounds_;
};

} // namespace dz
