#pragma once

#include "game/sprite/enemies/types/Projectile.h"
#include "game/sprite/items/ItemSprite.h"

#include <vector>

namespace dz {

// A puff of steam that flies straight ahead and costs the first enemy it meets 1. It breaks nothing.
class SteamBlastProjectile final : public Projectile {
public:
    SteamBlastProjectile(Level& level, Vec2 centre, int direction);

private:
    void deathAnimation() override;
};

// The steam shot: the hero takes aim, fires one puff and recoils.
class SteamBlast final : public ItemSprite {
public:
    explicit SteamBlast(Level& level);

    void onItemButton(ButtonPhase phase, bool slidOff) override;
    void stop() override;
    void update() override { recoilDelay_.update(); }
    bool updateSequence() override;
    void spriteListener(const AnimationEvent& event) override;
    // Also bursts the shots that are still flying.
    void onLevelEnd() override;

private:
    void shootProjectile();

    int direction_ = 1;
    bool hasShot_ = false;
    bool isEnding_ = false;
    TimerSlot recoilDelay_;
    std::vector<Handle<SteamBlastProjectile>> shots_;
};

} // namespace dz
