#include "ostrel/sprites/Paint.h"

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"

namespace dz::ostrel {

void paintChildren(const MapSprite& sprite, Color light) {
    const Group* group = sprite.node.asGroup();
    if (!group) return;
    for (std::size_t i = 0; i < group->childCount(); ++i) {
        Node& child = group->child(i);
        const MapSprite* own = MapSprite::of(child);
        const Color color = litColor(light, own ? own->color : sprite.color);
        if (sprite.kind == SpriteKind::Vector) {
            if (auto* shape = dynamic_cast<Shape*>(&child)) shape->strokeColor = color;
        } else if (!child.asGroup()) {
            // A group inside has no fill of its own, and keeps its children's.
            child.setFillColor(color);
        }
    }
}

} // namespace dz::ostrel
