/*
 * Follows the fingers on the master group and makes a drag of a single finger and a zoom of two.
 * The zoom is applied to the master group as the fingers move, while the drag only gathers until
 * takeDrag fetches it. Both start in begin, change in move and end together as soon as one finger
 * lifts.
 */
#include "ostrel/camera/TouchControl.h"

#include "ostrel/view/MapView.h"
#include "platform/Runtime.h"
#include "platform/input/Input.h"

#include <cmath>

namespace dz::ostrel {

void TouchControl::listenTo(MapView* view) {
    if (!isScrollOn && !isPinchOn) view = nullptr;
    if (view == view_) return;
    // Must come before view_ changes, because it gives up the input focus of the old view's master
    // group.
    endGesture();
    listening_.clear();
    view_ = view;
    if (view) view->master.touched().connect(listening_, [this](TouchEvent& event) { onTouch(event); });
}

std::optional<Vec2> TouchControl::takeDrag() {
    if (!isScrollOn || !drag_) return {};
    // Gives the way since the last call: from 10 to 25 it returns 15 and moves the start to 25, so
    // a finger at rest then gives 0.
    return drag_->current - std::exchange(drag_->start, drag_->current);
}

// The touch is left unhandled, for the master group's other listeners.
void TouchControl::onTouch(const TouchEvent& event) {
    // Counts this finger even if it is new. It is taken before endGesture empties the list, so the
    // event for a lifted finger still includes it.
    const int total = static_cast<int>(fingers_.size()) + (fingers_.contains(event.id) ? 0 : 1);
    if (event.phase == TouchPhase::Began)
        begin(event, total);
    else if (event.phase == TouchPhase::Moved && !fingers_.empty())
        move(event, total);
    else
        endGesture();

    const Vec2 levelPos = view_->screenToLevel(event.position, view_->reference());
    touched.emit({event, levelPos, view_->map.cellAt(levelPos), total, fingers_});
}

void TouchControl::begin(const TouchEvent& event, int total) {
    Group& master = view_->master;
    if (total == 1) drag_ = Drag{event.position, event.position};
    // A distance of 0 means no second finger, or one on the same spot, and could not serve as a
    // divisor in move.
    if (const double distance = distanceToOther(event); isPinchOn && !pinch_ && distance > 0) {
        pinch_ = Pinch{distance, {master.xScale, master.yScale}};
    }
    view_->engine.runtime.input().setFocus(master, event.id);
    fingers_[event.id] = event.position;
}

void TouchControl::move(const TouchEvent& event, int total) {
    if (total == 1 && drag_) drag_->current = event.position;
    if (const double distance = distanceToOther(event); isPinchOn && pinch_ && distance > 0) {
        // Always reckoned from the start of the pinch, so errors do not add up: from 100 to 150
        // apart, a scale of 2 becomes 3 before clamping.
        const Vec2 scale = pinch_->scale * (distance / pinch_->distance);
        view_->master.xScale = view_->engine.settings.clampZoom(scale.x);
        view_->master.yScale = view_->engine.settings.clampZoom(scale.y);
    }
    fingers_[event.id] = event.position;
}

// Any finger that lifts ends all of it.
void TouchControl::endGesture() {
    // A stored finger implies a view, since only begin and move store one; with none stored, view_
    // may be null.
    if (!fingers_.empty() && view_->isAlive()) view_->engine.runtime.input().clearFocus(view_->master);
    fingers_.clear();
    drag_.reset();
    pinch_.reset();
}

double TouchControl::distanceToOther(const TouchEvent& event) const {
    for (const auto& [id, position] : fingers_) {
        if (id != event.id) return std::hypot(position.x - event.position.x, position.y - event.position.y);
    }
    return 0;
}

} // namespace dz::ostrel
