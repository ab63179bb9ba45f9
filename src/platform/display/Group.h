#pragma once

#include "platform/display/Node.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace dz {

// Ordered children, drawn first to last. Destroying a group destroys them.
class Group : public Node {
public:
    using Node::Node;

    // Places the group as a block: the anchor point of the box around its children stands at (x, y). Without it a group
    // ignores its anchor.
    bool anchorChildren = false;

    // Makes a node, on top of this group. T's constructor takes the Runtime first.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto node = std::make_unique<T>(runtime(), std::forward<Args>(args)...);
        T& made = *node;
        adopt(std::move(node));
        return made;
    }

    // Takes the node from its present group and puts it on top of this one.
    void insert(Node& node);
    // The same, at a place in the order; 0 is the bottom.
    void insertAt(std::size_t index, Node& node);

    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t index) const { return *children_[index]; }
    void destroyChildren();
    // Much faster than one by one, for many children of a large group. Reorders the list.
    void destroyAllOf(std::vector<Node*>& doomed);

    Size size() const override;
    void setFillColor(Color color) override;
    Group* asGroup() override { return this; }
    std::optional<Rect> localBounds() const override;
    Vec2 anchorOffset() const override;
    Snapping snapping() const override { return Snapping::Origin; }
    void paint(const Painter& painter) const override;

protected:
    void dismantle() override;

private:
    friend class Node;
    void adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(const Node& node);

    std::vector<std::unique_ptr<Node>> children_;
};

// A group that shows only what lies inside a window centred on its origin. The window turns and scales with it, and its
// anchor places the window.
class Container : public Group {
public:
    Container(Runtime& runtime, Size window);

    void setSize(Size window) { window_ = window; }
    Size size() const override { return window_; }
    std::optional<Rect> localBounds() const override { return Node::localBounds(); }
    Vec2 anchorOffset() const override { return Node::anchorOffset(); }
    std::optional<Rect> window() const override { return localBounds(); }

private:
    Size window_;
};

} // namespace dz
