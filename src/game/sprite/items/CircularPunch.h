#pragma once

#include "game/sprite/items/ItemSprite.h"
#include "game/sprite/items/Strikes.h"

namespace dz {

// The spinning punch: after a wind-up the arm whirls round the shoulder, from straight up through a turn and a third.
// It strikes all it crosses once, for 2, and gathers pick-ups.
class CircularPunch final : public ItemSprite {
public:
    explicit CircularPunch(Level& level);

    void onItemButton(ButtonPhase phase, bool slidOff) override;
    void stop() override;
    void update() override;
    void updateAfterPlayer() override;
    bool updateSequence() override;
    void spriteListener(const AnimationEvent& event) override;

private:
    void onDestroy() override;
    Group& makeArm(const Side& side) const;
    Group& arm() const { return direction_ == 1 ? *rightArm_ : *leftArm_; }
    Vec2 shoulder() const;
    void hideArms();
    void swing();
    void strike(Sprite& other);

    ScopedNode<Group> rightArm_;
    ScopedNode<Group> leftArm_;
    int direction_ = 1;
    // Degrees clockwise from straight ahead, so a spin to the left counts down.
    double angle_ = 0;
    bool isStartPending_ = false;
    bool hasSwung_ = false;
    bool isClosing_ = false;
    TimerSlot closeDelay_;
    Strikes strikes_;
};

} // namespace dz
