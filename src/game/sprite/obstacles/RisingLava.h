#pragma once

#include "game/sprite/Sprite.h"

#include <array>

namespace dz {

// A sea of lava that swells and sinks within a range, which scripts change. It is drawn as two panels that leapfrog
// each other to stay under the screen. Only the hero dies in it. Its speed, though vertical, is `vx`.
class RisingLava final : public Sprite {
public:
    static constexpr double acc = 0.02;
    static constexpr double maxAcc = 1; // the top speed

    RisingLava(Level& level, const ObjectRecord& object);

    // The offsets are from its starting height. It keeps to the old range a while longer unless it is at rest, or at
    // full speed towards an end that has moved away.
    void updateMaxY(double minOffset, double maxOffset);
    // The lowest its centre goes.
    double getMaxY() const { return range_.bottom; }
    // Puts its centre at that height, and its panels under that part of the level.
    void moveSprite(double y, const Rect& screen);

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;

private:
    struct Range {
        double top;
        double bottom;
    };

    void changeSpeed();
    void stopAtLimit();
    void takeDeferredRange();

    std::array<Handle<Sprite>, 2> panels_; // left, right
    Range range_;
    std::optional<Range> deferredRange_;
    int directionY_ = 1; // 1 is down
    TimerSlot reversal_;
    TimerSlot warmUp_;
    bool hasReachedFullSpeed_ = false;
    bool hasBeenUpdated_ = false;
};

} // namespace dz
