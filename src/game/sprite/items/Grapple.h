#pragma once

#include "game/sprite/items/GrappleRope.h"
#include "game/sprite/items/ItemSprite.h"
#include "game/sprite/items/Pendulum.h"
#include "util/FpsTimer.h"

#include <optional>
#include <string>

namespace dz {

// The grapple swing. Inside a trigger zone the hero shoots his arm at the zone's anchor, is pulled to the nearest free
// place on the circle round it, and swings there until he jumps, punches or is hurt. A miss costs no water.
class Grapple final : public ItemSprite {
public:
    explicit Grapple(Level& level);

    // Only while he swings; the hero's own flag of this name is set from the catch on.
    bool isAttached() const { return isSwinging_; }
    // Of the last anchor aimed at.
    const std::string& getAnchorName() const { return anchorName_; }
    // For an anchor that moves. Nothing happens unless it is the one in use.
    void updateAnchorPosition(Vec2 point, std::string_view anchorName);
    double getAngle() const { return pendulum_.angle; }
    double getVel() const { return pendulum_.speed; }

    void onItemButton(ButtonPhase phase, bool slidOff) override;
    // Lets go. The hero takes none of the swing's speed with him.
    void stop() override;
    void update() override;
    void updateAfterPlayer() override;
    bool updateSequence() override;
    void spriteListener(const AnimationEvent& event) override;

    void onPunch() override { stop(); }
    void onLeftPressed() override { startPumping(); }
    void onRightPressed() override { startPumping(); }
    void onPlayerStop() override { pumping_.cancel(); }

private:
    // The arm goes through these while the hero is being pulled in.
    enum class Shot { Due, Casting, Growing, Holding };

    void onDestroy() override;
    void findAnchorPosition();
    std::optional<double> nearestFreeAngle(Vec2 anchor) const;
    bool isShootingUp() const;
    bool isInPosition() const { return isXReached_ && isYReached_; }
    Vec2 hangingPoint() const;
    Pendulum::Lean lean() const;
    void pullIn();
    void startSwing();
    void swing();
    void startPumping();

    ScopedNode<Group> swingArm_;
    ScopedNode<GrappleRope> rope_;
    std::string anchorName_;
    std::optional<Vec2> anchor_;
    Pendulum pendulum_;
    Shot shot_ = Shot::Due;
    bool isXReached_ = false;
    bool isYReached_ = false;
    bool isSwinging_ = false;
    TimerSlot pumping_;
};

// Null when the hero holds another ability, or none.
Grapple* grappleOf(const Player& hero);

} // namespace dz
