#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/obstacles/TilePatch.h"

namespace dz {

// An unseen wall over the tiles that hide a secret area. A blow from the right side wakes everything in its group, and
// the tiles crumble away, column by column in the direction of the blow.
class BreakableWall final : public Sprite {
public:
    BreakableWall(Level& level, const ObjectRecord& object);

    // For scripts: it earns no achievement.
    void breakInScene(int direction);

    void onTakeDamage(const DamageInfo& blow) override;
    void onTrackCue(int direction) override { breakInScene(direction); }
    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
    void offCollision() override;
    void update() override { sweep_.update(); }

private:
    void onTakeDamageInternal(std::optional<int> direction);
    void wakeGroup(std::optional<int> direction);
    void eraseNextColumn();
    bool smokesAt(Vec2 tileCentre) const;

    TilePatch patch_;
    TimerSlot sweep_;
    Rect screenAtBreak_;
    int column_ = 0;
    int columnStep_ = 1;
    bool isInScene_ = false;
};

} // namespace dz
