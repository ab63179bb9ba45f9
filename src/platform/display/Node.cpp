/*
 * Places a node in its parent and in the content, and handles its input signals and its leaving of
 * the tree. Transforms are built afresh from the public fields on each call, so changes to those
 * need no notice.
 */
#include "platform/display/Node.h"

#include "platform/Runtime.h"
#include "platform/display/Group.h"

#include <algorithm>

namespace dz {

// Made on the first call of `touched` or `tapped`; until then the pointer is null, which
// `hasInputListeners` and `dismantle` allow for.
struct Node::Listeners {
    Signal<TouchEvent&> touched;
    Signal<TapEvent&> tapped;
};

Node::Node(Runtime& runtime) : Mortal(runtime) {}

Node::~Node() = default;

void Node::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insertAt(0, *this);
}

Vec2 Node::localToContent(Vec2 local) const {
    return toContent().apply(local);
}

Vec2 Node::contentToLocal(Vec2 content) const {
    const Transform transform = toContent();
    // The origin is subtracted first because `applyToStep` leaves out the translation.
    return transform.inverse().applyToStep(content - transform.origin);
}

Rect Node::contentBounds() const {
    return toContent().boundsOf(localBounds().value_or(Rect{}));
}

std::optional<Rect> Node::localBounds() const {
    const Size whole = size();
    return Rect{-whole.width / 2, -whole.height / 2, whole.width, whole.height};
}

Vec2 Node::anchorOffset() const {
    const Size whole = size();
    return {(0.5 - anchorX) * whole.width, (0.5 - anchorY) * whole.height};
}

Transform Node::toParent() const {
    Transform transform = Transform::placing(position(), rotation, xScale, yScale);
    // The offset is turned and scaled too, so the anchor point lands on (x, y): width 100,
    // `anchorX` 0, `xScale` 2 and x 10 put the origin at 110 and the left edge at 10.
    transform.origin = transform.apply(anchorOffset());
    return transform;
}

Transform Node::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Signal<TouchEvent&>& Node::touched() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->touched;
}

Signal<TapEvent&>& Node::tapped() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return listeners_->tapped;
}

bool Node::hasInputListeners() const {
    return listeners_ && listeners_->touched.listenerCount() + listeners_->tapped.listenerCount() > 0;
}

void Node::dismantle() {
    if (attachment) attachment->destroy();
    if (listeners_) {
        listeners_->touched.disconnectAll();
        listeners_->tapped.disconnectAll();
    }
    // Ownership passes to the runtime, so the node outlives this call, which runs on it. `release`
    // clears `parent_`, so a node its group has already let go is not released twice.
    if (parent_) runtime().freeNodeAtEndOfFrame(parent_->release(*this));
}

} // namespace dz
