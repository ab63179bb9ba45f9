#pragma once

#include "ostrel/MapTouch.h"
#include "platform/core/Signal.h"

namespace dz::ostrel {

class MapView;

// Dragging the map with one finger and zooming it with two.
class TouchControl {
public:
    bool isScrollOn = false;
    bool isPinchOn = false;
    Signal<const MapTouch&> touched;

    // Listens to that map, or to none, as the two switches ask.
    void listenTo(MapView* view);
    // How far the finger has come, on the screen, since the last call. Absent unless a drag is under way.
    std::optional<Vec2> takeDrag();

private:
    struct Drag {
        Vec2 start;
        Vec2 current;
    };
    struct Pinch {
        double distance = 0;
        Vec2 scale;
    };

    void onTouch(const TouchEvent& event);
    void begin(const TouchEvent& event, int total);
    void move(const TouchEvent& event, int total);
    void endGesture();
    double distanceToOther(const TouchEvent& event) const;

    MapView* view_ = nullptr;
    Scope listening_;
    std::map<int, Vec2> fingers_;
    std::optional<Drag> drag_;
    std::optional<Pinch> pinch_;
};

} // namespace dz::ostrel
