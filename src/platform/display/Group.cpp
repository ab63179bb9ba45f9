/*
 * Owns child nodes in drawing order and keeps each child's parent pointer in step with the list
 * that holds it. Nodes come in through `adopt` when made or `insertAt` when moved, and leave
 * through `release`, which `Node::dismantle` also calls. Bounds, anchoring and painting are worked
 * out from the present children on each call.
 */
#include "platform/display/Group.h"

#include "platform/Runtime.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace dz {

void Group::insert(Node& node) {
    insertAt(children_.size(), node);
}

void Group::insertAt(std::size_t index, Node& node) {
    if (node.isDestroyed()) return;
    if (isDestroyed()) return node.destroy();
    if (!node.parent_) throw std::logic_error("a node was inserted before a group had made it");
    // The walk starts at this group, so it refuses both the group itself and any group above it;
    // either would make a ring of owners cut off from the tree.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &node) throw std::logic_error("a group was inserted into itself");
    }

    std::unique_ptr<Node> moved = node.parent_->release(node);
    node.parent_ = this;
    // Clamped only after the release, which may have shortened this very list: moving child 0 of
    // three to index 3 puts it at 2.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(moved));
}

void Group::destroyChildren() {
    while (!children_.empty()) {
        Node& top = *children_.back();
        // A child that is in the middle of its own `destroy` has not left yet.
        if (top.isDestroyed())
            runtime().freeNodeAtEndOfFrame(release(top));
        else
            top.destroy();
    }
}

void Group::destroyAllOf(std::vector<Node*>& doomed) {
    if (doomed.empty()) return;
    std::sort(doomed.begin(), doomed.end(), std::less<>());
    // They are gathered on top, from where leaving costs nothing.
    std::size_t kept = 0;
    // Kept nodes move down in their old order: A B C D with B and D doomed becomes A C B D, and
    // the list is refilled as D, B, topmost first.
    for (auto& node : children_) {
        if (!std::binary_search(doomed.begin(), doomed.end(), node.get(), std::less<>())) node.swap(children_[kept++]);
    }
    doomed.clear();
    for (std::size_t i = children_.size(); i > kept; --i)
        doomed.push_back(children_[i - 1].get());
    for (Node* node : doomed)
        node->destroy();
}

Size Group::size() const {
    return localBounds().value_or(Rect{}).size();
}

void Group::setFillColor(Color color) {
    for (const auto& node : children_)
        node->setFillColor(color);
}

std::optional<Rect> Group::localBounds() const {
    std::optional<Rect> all;
    for (const auto& node : children_) {
        const std::optional<Rect> own = node->localBounds();
        // An empty group has no box; counting it as a zero one would stretch the union to its
        // origin.
        if (!own) continue;
        const Rect placed = node->toParent().boundsOf(*own);
        all = all ? unite(*all, placed) : placed;
    }
    return all;
}

Vec2 Group::anchorOffset() const {
    if (!anchorChildren) return {};
    const Rect block = localBounds().value_or(Rect{});
    // With a box from 10 to 30 and `anchorX` 0.5 this gives -20, which brings the box's centre
    // onto x.
    return {-(block.x + anchorX * block.width), -(block.y + anchorY * block.height)};
}

void Group::paint(const Painter& painter) const {
    for (const auto& node : children_)
        painter.paintChild(*node);
}

void Group::dismantle() {
    destroyChildren();
    Node::dismantle();
}

void Group::adopt(std::unique_ptr<Node> node) {
    if (isDestroyed()) node->destroy();
    // A node destroyed before it had a parent was not released by anyone, so it is handed over
    // here.
    if (node->isDestroyed()) return runtime().freeNodeAtEndOfFrame(std::move(node));
    node->parent_ = this;
    children_.push_back(std::move(node));
}

std::unique_ptr<Node> Group::release(const Node& node) {
    // Searched from the top, where `destroyChildren` and `destroyAllOf` take their nodes. The node
    // must be a child of this group.
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& held) { return held.get() == &node; });
    std::unique_ptr<Node> released = std::move(*found);
    children_.erase(std::next(found).base());
    released->parent_ = nullptr;
    return released;
}

Container::Container(Runtime& runtime, Size window) : Group(runtime), window_(window) {}

} // namespace dz
