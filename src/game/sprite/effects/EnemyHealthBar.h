#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// The small bar over a damaged enemy, which fades a while after each blow. The enemy owns and updates it; the level
// does not know it.
class EnemyHealthBar final : public Sprite {
public:
    explicit EnemyHealthBar(const Sprite& enemy);

    void updateHealth(int health, int maxHealth);
    void follow(const Sprite& enemy);

private:
    Container* window_;
    TimerSlot showTimer_;
    bool isFading_ = false;
};

} // namespace dz
