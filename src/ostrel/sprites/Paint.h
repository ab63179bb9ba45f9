#pragma once

#include "ostrel/MapSprite.h"

namespace dz::ostrel {

void paintChildren(const MapSprite& sprite, Color light);

constexpr Color litColor(Color light, Color own) {
    return {light.r * own.r, light.g * own.g, light.b * own.b};
}

// Shows the sprite in that light, in the way of its kind.
inline void paint(const MapSprite& sprite, Color light) {
    if (sprite.kind == SpriteKind::Sprite || sprite.kind == SpriteKind::ImageRect)
        sprite.node.setFillColor(litColor(light, sprite.color));
    else
        paintChildren(sprite, light);
}

} // namespace dz::ostrel
