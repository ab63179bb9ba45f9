#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

// A small robot on one wheel that jumps to a beat. A jump that is not possible on the beat is tried again and again,
// and the next beat is counted from the jump.
class JumpingBot : public Enemy {
public:
    void spriteUpdate() override;
    void updateSequence() override;

protected:
    JumpingBot(Level& level, const ObjectRecord& object, double defaultJumpHeight);

    // Never asked during a turn or a jump.
    virtual bool mayJump() const { return true; }
    virtual void onTakeOff() = 0;

private:
    void startRotation();
    void jump();

    const double jumpTime_;
    const double jumpHeight_; // the speed of the take-off
    TimerSlot startTimer_;
    TimerSlot jumpTimer_;
};

// Hops high on the spot, facing the hero. Acid and lava do it no harm, so it can leap out of a pool.
class WheelBot final : public JumpingBot {
public:
    WheelBot(Level& level, const ObjectRecord& object);

    void spriteUpdate() override;
    void afterSpriteMove() override { hasLanded_ = hasLanded_ || isGrounded; }

private:
    void onTakeOff() override { playSound(Sound::WheelBotJump); }

    bool hasLanded_ = false;
};

// Rolls to and fro, and leaps forward when there is somewhere to land.
class WalkingWheelBot final : public JumpingBot {
public:
    WalkingWheelBot(Level& level, const ObjectRecord& object);

    void onLanding() override { head(directionX); }

private:
    bool mayJump() const override;
    void onTakeOff() override;

    const bool jumps_;
};

} // namespace dz
