#pragma once

namespace dz {

enum class ButtonPhase { Pressed, Moved, Released };

// Whoever the controls steer.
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
    virtual void onItemButton(ButtonPhase phase, bool slidOff) = 0;
};

} // namespace dz
