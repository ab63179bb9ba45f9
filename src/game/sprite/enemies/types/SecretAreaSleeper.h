#pragma once

#include "util/FpsTimer.h"

namespace dz {

class Sprite;

// Keeps a robot that the map has put in a secret area asleep until a while after that area's wall is broken. Any other
// robot is awake from the start.
class SecretAreaSleeper {
public:
    // Enters the robot in its area's group.
    explicit SecretAreaSleeper(Sprite& robot);

    bool isAsleep() const { return isAsleep_; }
    // Only the first break counts.
    void onSecretAreaBreak();
    void update() { wakeTimer_.update(); }

private:
    double wakeDelay_;
    bool isAsleep_;
    TimerSlot wakeTimer_;
};

} // namespace dz
