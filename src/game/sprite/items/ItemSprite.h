#pragma once

#include "game/ControlTarget.h"
#include "model/Ability.h"
#include "model/Enums.h"
#include "platform/display/Node.h"

namespace dz {

class Level;
class Player;
struct AnimationEvent;

// The ability in the hero's hand. It is no level object: the hero owns it and passes his input and his fortunes on.
class ItemSprite : public Mortal {
public:
    ItemSprite(Level& owner, Ability ability, double cost);

    const Ability kind;
    // What one use takes from the hero's tank.
    const double water;
    bool isOn = false;
    // The hero's horizontal speed while a dash is on.
    double thrustSpeed = 0;

    virtual void onItemButton(ButtonPhase phase, bool slidOff) = 0;
    // Cuts it short: lets go of the rope, ends the dash, shuts the jet off.
    virtual void stop() = 0;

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
    virtual void onClimb() {}
    virtual void onTakeDamage() { stop(); }
    virtual void onDeath() { stop(); }
    virtual void onLevelEnd() { stop(); }
    void onCrush() { stop(); }
    void onPush() { stop(); }

protected:
    Player& hero() const;
    // With too little in the tank it sputters and stops.
    bool checkWater();
    // Puts a picture of the ability's own on the tile map, hidden and at its natural size.
    void addToMap(Node& node, MapLayer layer, Size size) const;
    void placeOnMap(Node& node, Vec2 levelPos) const;
    // Shows the standing or the airborne form of a pose, as suits the hero. From one to the other the frame is kept.
    void showPose(const std::string& standing, const std::string& airborne) const;

    // Stops it. An override removes its pictures as well.
    void onDestroy() override;

    Level& level;
};

// Empty for `Ability::None`.
Owned<ItemSprite> makeAbility(Level& level, Ability ability);

} // namespace dz
