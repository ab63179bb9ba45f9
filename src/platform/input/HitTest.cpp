/*
 * Walks a layer's tree from the front child to the back one, carrying the point into each node's
 * own coordinates, and gathers the listening nodes whose bounds hold it, with their ancestors.
 */
#include "platform/input/HitTest.h"

#include "platform/display/Group.h"

#include <algorithm>

namespace dz {
namespace {

void addWithAncestors(Node& hit, std::vector<Handle<Node>>& found) {
    for (Node* node = &hit; node; node = node->parent()) {
        if (!node->hasInputListeners()) continue;
        // Siblings share ancestors, so a parent already added for a nearer child is not added
        // again.
        if (std::none_of(found.begin(), found.end(), [&](const Handle<Node>& known) { return known.is(node); }))
            found.emplace_back(node);
    }
}

void search(Node& node, Vec2 pointInParent, std::vector<Handle<Node>>& found) {
    // A hidden node still takes part if it is marked hit-testable.
    if (!node.isShowing() && !node.isHitTestable) return;
    const Transform toParent = node.toParent();
    // A node scaled to nothing has no inverse transform, and nothing in it can be hit.
    if (toParent.determinant() == 0) return;
    const Vec2 point = toParent.inverse().apply(pointInParent);

    if (Group* group = node.asGroup()) {
        // Children outside the group's window are cut off, so they cannot be hit there either.
        if (const std::optional<Rect> window = group->window(); window && !window->contains(point)) return;
        for (std::size_t i = group->childCount(); i-- > 0;)
            search(group->child(i), point, found);
    } else if (const std::optional<Rect> bounds = node.localBounds(); bounds && bounds->contains(point)) {
        addWithAncestors(node, found);
    }
}

} // namespace

void collectListenersAt(Group& layer, Vec2 point, std::vector<Handle<Node>>& found) {
    search(layer, point, found);
}

} // namespace dz
