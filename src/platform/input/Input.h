#pragma once

#include "platform/core/Signal.h"
#include "platform/input/Events.h"

#include <functional>
#include <memory>

namespace dz {

class Runtime;

// Queues what the window or the driver posts, and hands it out in order at the start of the next frame. A touch goes
// to the node that has its focus, or else to the touchable nodes under it from front to back (each, then its ancestors)
// until one handles it, and last to `touched`.
class Input {
public:
    explicit Input(Runtime& runtime);
    ~Input();

    Signal<KeyEvent&> keyed;
    Signal<TouchEvent&> touched;
    Signal<TapEvent&> tapped;

    // While off, a finger that lands beside another is ignored until it lifts.
    void setMultitouch(bool isOn);

    // Sends the rest of that touch to this node alone.
    void setFocus(Node& node, int touchId);
    void clearFocus(int touchId);
    // Lets go of every touch that this node holds.
    void clearFocus(const Node& node);

    // For native dialogs. While the scope lasts, new touches reach the native layer alone and new key presses reach
    // `onKey` alone. A finger or key stays with the side it went down on, so the game sees neither a stuck key nor the
    // release of one that closed a dialog. Of several captures the newest holds.
    void capture(const Scope& scope, std::function<void(const KeyEvent&)> onKey = {});
    bool isCaptured() const;

    void postTouch(int id, TouchPhase phase, Vec2 position);
    void postKey(Key key, KeyPhase phase);
    void dispatch();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace dz
