#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Mortal.h"
#include "platform/display/Color.h"
#include "platform/display/Transform.h"
#include "platform/input/Events.h"

#include <memory>
#include <optional>

namespace dz {

class Group;
class Image;
class Painter;

// Anything in the display tree. A node is made by `Group::add` and owned by its group; `destroy` takes it out.
// Keep a reference to a node only while you are the one who destroys it (or its ancestors); else keep a Handle.
class Node : public Mortal {
public:
    explicit Node(Runtime& runtime);
    ~Node() override;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; // degrees, clockwise
    // The point of the node, as fractions of its size, that stands at (x, y) and that it turns and scales about.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    // Touchable even while invisible or fully transparent itself. A group that is not showing still shields it.
    bool isHitTestable = false;
    // What a tile map knows of this node, kept here so that walking a group needs no look-up. It is destroyed with the
    // node.
    std::unique_ptr<Mortal> attachment;

    double alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void setAlpha(double alpha);

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position) {
        x = position.x;
        y = position.y;
    }
    void setAnchor(double fractionX, double fractionY) {
        anchorX = fractionX;
        anchorY = fractionY;
    }
    void translate(double dx, double dy) { setPosition({x + dx, y + dy}); }
    // Multiplies the present scale.
    void scale(double factorX, double factorY) {
        xScale *= factorX;
        yScale *= factorY;
    }
    void rotate(double degrees) { rotation += degrees; }

    // Before scale and rotation. A group's is that of the box around its children, hidden ones included.
    virtual Size size() const = 0;
    double width() const { return size().width; }
    double height() const { return size().height; }

    // The fill of a shape, the tint of a picture. A group passes it on to all its present children.
    virtual void setFillColor(Color color) = 0;

    Group* parent() const { return parent_; }
    // The cheap way to walk the tree: null for anything but a group.
    virtual Group* asGroup() { return nullptr; }
    virtual const Image* asImage() const { return nullptr; }
    void toFront();
    void toBack();

    // Local coordinates have their origin at the centre of a picture or shape, and at the origin of a group.
    Vec2 localToContent(Vec2 local) const;
    Vec2 contentToLocal(Vec2 content) const;
    Rect contentBounds() const;

    // The box around the node in its local coordinates; none for a group with nothing in it.
    virtual std::optional<Rect> localBounds() const;
    // How far the anchor moves the local origin from (x, y), before scale and rotation.
    virtual Vec2 anchorOffset() const;
    Transform toParent() const;
    Transform toContent() const;
    // The node's own switches; its ancestors may still hide it.
    bool isShowing() const { return isVisible && alpha_ > 0; }

    // The part of its local plane outside which the node shows nothing, if it has one.
    virtual std::optional<Rect> window() const { return {}; }

    // What is rounded to whole pixels before the node is drawn.
    enum class Snapping {
        Edges,    // only those, so that neighbours of any size meet without a seam
        Position, // that first, so that an actor whom the camera follows stands still on the screen
        Origin,   // the origin of the local plane, so that all within it moves as one
    };
    virtual Snapping snapping() const { return Snapping::Edges; }
    virtual void paint(const Painter& painter) const = 0;

    Signal<TouchEvent&>& touched();
    Signal<TapEvent&>& tapped();
    bool hasInputListeners() const;

protected:
    void dismantle() override;

private:
    friend class Group;
    struct Listeners;

    Group* parent_ = nullptr;
    double alpha_ = 1;
    std::unique_ptr<Listeners> listeners_;
};

// A handle that destroys its node when it goes: for a node that lives in somebody else's group, or on the stage.
template <class T>
class ScopedNode : public Handle<T> {
public:
    ScopedNode() = default;
    ScopedNode(T& node) : Handle<T>(node) {}
    ScopedNode(const ScopedNode&) = delete;
    ScopedNode& operator=(const ScopedNode&) = delete;
    ScopedNode& operator=(T& node) {
        if (!this->is(&node)) this->destroy();
        Handle<T>::operator=(node);
        return *this;
    }
    ~ScopedNode() { this->destroy(); }
};

} // namespace dz
