#pragma once

#include "game/sprite/enemies/types/Projectile.h"

namespace dz {

enum class DropKind { Rock, Acid };

struct RockPattern;

// An invisible strip that, between a script's `start` and `stop`, lets go one row of a pattern after another.
class FallingRocks final : public Sprite {
public:
    FallingRocks(Level& level, const ObjectRecord& object);

    void start() { isStarted_ = true; }
    void stop() { isStarted_ = false; }

    void update() override;

private:
    void dropFallingRocks();

    const RockPattern* pattern_;
    std::size_t row_ = 0;
    TimerSlot release_;
    bool isStarted_ = false;
};

// A rock or a drop of acid that sinks from the moment it is made, and breaks on whatever it meets.
class FallingDrop final : public Projectile {
public:
    FallingDrop(Level& level, const ObjectRecord& object, DropKind kind);

private:
    void projectileUpdate() override;
    void deathAnimation() override;

    DropKind kind_;
};

} // namespace dz
