#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// Leads to another map of the same level. Its properties, with the hero's offset inside it, go to that map. Without a
// "sceneName" it leads nowhere and does nothing.
class SceneExit final : public Sprite {
public:
    SceneExit(Level& level, const ObjectRecord& object);

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;
    // The map must not change, and play start again, under the pause menu.
    void onPause() override { departure_.pause(); }
    void onUnpause() override { departure_.resume(); }

private:
    bool admits(const Player& hero, const Contact& contact) const;

    Timer departure_;
};

} // namespace dz
