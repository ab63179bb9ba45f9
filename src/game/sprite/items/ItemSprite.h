#pragma once

#include "game/ControlTarget.h"
#include "model/Ability.h"
#include "platform/core/Mortal.h"

namespace dz {

class Level;
class Sprite;
struct AnimationEvent;

// The ability in the hero's hand. It is no level object: the hero owns it and passes his input and his fortunes on.
class ItemSprite : public Mortal {
public:
    ItemSprite(Level& owner, Ability ability);

    const Ability kind;
    bool isOn = false;
    // The hero's horizontal speed while a dash is on.
    double thrustSpeed = 0;

    virtual void onItemButton(ButtonPhase phase, bool slidOff) = 0;
    // Cuts it short: lets go of the rope, ends the dash, shuts the jet off.
    virtual void stop() {}

    // Before and after the hero's own step.
    virtual void update() {}
    virtual void updateAfterPlayer() {}
    // Chooses the hero's animation while it is on. False leaves the choice to the hero.
    virtual bool updateSequence() { return false; }
    virtual void spriteListener(const AnimationEvent& /*event*/) {}

    virtual void onPunch() {}
    virtual void onLeftPressed() {}
    virtual void onRightPressed() {}
    virtual void onPlayerStop() {}
    virtual void onPlayerGrounded() {}
    virtual void onTakeDamage() {}
    virtual void onDeath() {}
    virtual void onCrush() {}
    virtual void onPush() {}
    virtual void onClimb() {}
    virtual void onLevelEnd() {}

protected:
    Level& level;
};

// Empty for `Ability::None`.
Owned<ItemSprite> makeAbility(Level& level, Ability ability);

} // namespace dz
