#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

class GroupUpdater;

// Sends one mine platform after another down the track beneath it, and hands each to its own update group.
class MovingPlatformSpawner final : public Sprite {
public:
    MovingPlatformSpawner(Level& level, const ObjectRecord& object);

    void onSpriteInitialization() override;
    void update() override;

private:
    void spawnPlatform();

    Handle<GroupUpdater> spawnGroupUpdater_;
    TimerSlot startDelayTimer_;
    TimerSlot spawnTimer_;
};

} // namespace dz
