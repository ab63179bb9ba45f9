#pragma once

#include "game/Level.h"

namespace dz {

// What a robot with the map's `respawns` leaves where it died. After `respawnTime`, and as soon as the hero is off that
// spot, it builds the robot anew where the map places it.
class EnemySpawner final : public Sprite {
public:
    using Build = void (*)(Level& level, const ObjectRecord& object);

    // Does nothing unless the robot's map object asks for it. `smoke` is where a puff announces the return.
    template <class Robot>
    static void leaveFor(const Robot& dead, std::optional<Vec2> smoke = {}) {
        if (!dead.properties.isTrueText("respawns")) return;
        const Build build = [](Level& level, const ObjectRecord& object) { level.spawn<Robot>(object); };
        dead.level.template spawn<EnemySpawner>(dead.object, dead.levelPos(), build, smoke);
    }

    EnemySpawner(Level& level, const ObjectRecord& object, Vec2 spot, Build build, std::optional<Vec2> smoke);

    void update() override { spawnTimer_.update(); }

private:
    void initSpawn(double delay);
    void attempt();

    Build build_;
    std::optional<Vec2> smoke_;
    TimerSlot spawnTimer_;
};

} // namespace dz
