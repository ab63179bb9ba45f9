#pragma once

#include "game/sprite/Sprite.h"

#include <array>

namespace dz {

// The smoke of a dying boss: four chains of puffs, each with its own beat, first on the boss and then all over the
// arena. Its director steps it.
class DeathSmoke {
public:
    struct Options {
        // The chains take turns between these two, which may be one and the same.
        std::array<Handle<Sprite>, 2> bosses;
        Rect arena;
        // When the last puff on the boss has been ordered.
        Callback onScatter;
    };

    explicit DeathSmoke(Level& level) : level_(level) {}

    void start(Options options);
    void stop();
    void update();

private:
    static constexpr std::size_t kChainCount = 4;

    void schedule(std::size_t chain);
    Vec2 randomPoint() const;

    Level& level_;
    Options options_;
    std::array<TimerSlot, kChainCount> timers_;
    int puffsOnBoss_ = 0;
};

} // namespace dz
