/*
 * Removes destroyed sprites and finds live ones by name, the latest added first.
 */
#include "game/level/SpriteList.h"

namespace dz {

// Burying moves a sprite out of its slot; erasing the nulls afterwards keeps the others in order.
void SpriteList::compact() {
    for (std::unique_ptr<Sprite>& sprite : sprites_) {
        if (sprite->isDestroyed()) bury(std::move(sprite));
    }
    std::erase(sprites_, nullptr);
}

Sprite* SpriteList::lastNamed(std::string_view name) const {
    for (std::size_t i = sprites_.size(); i-- > 0;) {
        if (Sprite& sprite = *sprites_[i]; !sprite.isDestroyed() && sprite.name == name) return &sprite;
    }
    return nullptr;
}

} // namespace dz
