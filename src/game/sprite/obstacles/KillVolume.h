#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

enum class VolumeKind {
    DamagingRectangle, // solid
    Flame,             // the same, but things pass through
    TrainGround,       // throws the hero back up
    DeathRectangle,
    CameraSideWall,
    CameraBottomWall,
    AcidPit,
    Water,
    Lava,
};

// An invisible rectangle that hurts the hero, or kills whatever enters it. What it looks like is in the tiles.
class KillVolume final : public Sprite {
public:
    KillVolume(Level& level, const ObjectRecord& object, VolumeKind kind);

    void onCollision(Player& hero, const Contact& contact) override;
    void onVictim(Sprite& victim) override;

private:
    void killDry(Player& hero);

    VolumeKind kind_;
};

} // namespace dz
