#pragma once

#include "model/Ability.h"

namespace dz {

enum class ButtonPhase { Pressed, Moved, Released };

// What the target holds on to. It decides how the d-pad's circle is shared out among the directions.
enum class Grip { None, Ladder, Mesh, Rope };

// Whoever the controls steer: the hero, or the tutorial's puppet.
class ControlTarget {
public:
    virtual ~ControlTarget() = default;

    virtual void left() = 0;
    virtual void right() = 0;
    // `horizToo` says that left or right is held as well.
    virtual void up(bool horizToo) = 0;
    virtual void down(bool horizToo) = 0;
    virtual void stop() = 0;

    virtual void onJumpButton(ButtonPhase phase) = 0;
    virtual void onPunchButton(ButtonPhase phase) = 0;
    virtual void onItemButton(ButtonPhase /*phase*/, bool /*slidOff*/) {}

    virtual void onDpadStart() {}
    // Down is not held, so the next jump is no stomp.
    virtual void onDownReleased() {}
    // On a mesh, the finger points along the other axis only.
    virtual void haltX() {}
    virtual void haltY() {}
    // The simulator's cheats.
    virtual void fillHearts() {}
    virtual void fillWater() {}

    virtual Grip grip() const { return Grip::None; }
    // Without one there is no item button.
    virtual Ability equippedAbility() const { return Ability::None; }
};

} // namespace dz
