#pragma once

#include "util/FpsTimer.h"

namespace dz {

class Node;

// Makes a node rest in full view, fade out, fade in and rest again. It counts its owner's `update` calls.
class Blink {
public:
    Blink(Node& node, int fadeFrames, double restMilliseconds);

    // From full view. Without a first rest, the next `update` begins to fade.
    void start(double firstRestMilliseconds = 0);
    // Leaves the node as faint as it is.
    void stop();
    void update();
    // How often the node has faded out altogether.
    int fadeOuts() const { return fadeOuts_; }

private:
    void rest(double milliseconds);

    Node& node_;
    int fadeFrames_;
    double restMilliseconds_;
    TimerSlot rest_;
    int level_ = 0;
    int direction_ = 0;
    int fadeOuts_ = 0;
};

} // namespace dz
