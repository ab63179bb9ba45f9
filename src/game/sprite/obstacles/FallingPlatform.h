#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A block that crumbles under the hero and drops with him. Once out of sight it fades in again at its place.
class FallingPlatform final : public Sprite {
public:
    FallingPlatform(Level& level, const ObjectRecord& object);

    // The junkyard machine has run into it. It goes up in smoke and does not come back.
    void breakPlatform();

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;

private:
    void stepOn(const Rect& heroBox, const Rect& ownBox);
    bool isAtRest() const;
    void drop();
    void watchHero();
    void resetPlatform();

    bool isDestroyedByEnemy_ = false;
    TimerSlot dropTimer_;
    TimerSlot resetTimer_;
};

} // namespace dz
