#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// Hangs in the air and darts along `vx` and `vy` for 11 frames in every 52. It picks a heading as each burst begins and
// again as it ends. Only an enemy wall stops it. Its sequences are "walkLeft" and "walkRight".
class HoveringEnemy : public Enemy {
public:
    // A hero who walks into it during a burst is not hurt by that.
    bool isMoving() const override { return isBursting_; }
    Response filter(Sprite& other) override;
    void updateSequence() override { switchKeepingFrame(sided("walk", vx > 0 ? 1 : -1)); }

protected:
    // It wakes after a random delay. Robots that start their first rest only then fall out of step with one another.
    enum class FirstRest { AtOnce, OnWaking };

    // Half the sides of the rectangle in which it makes for the hero.
    static constexpr Vec2 kHomingReach{120, 240};

    HoveringEnemy(Level& level, const ObjectRecord& object, FirstRest firstRest);

    bool isAwake() const { return isAwake_; }
    void playFromRandomFrame();
    // One frame of resting and bursting, with the choice of heading when one is due.
    void keepRhythm();
    void dart();
    void chooseAgain() { hasChosen_ = false; }
    // Left, right or on as before, with equal chances.
    void wander(double speed);

    virtual void chooseHeading() = 0;

private:
    void setBursting(bool isBursting);

    FirstRest firstRest_;
    TimerSlot startDelay_;
    TimerSlot rest_;
    TimerSlot burst_;
    bool isAwake_ = false;
    bool isBursting_ = false;
    bool hasChosen_ = false;
};

} // namespace dz
