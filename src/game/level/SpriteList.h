#pragma once

#include "game/sprite/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace dz {

// Owns a level's objects, in the order they were added. A walk may add and destroy sprites: it passes over the
// destroyed, and does not reach the new.
class SpriteList {
public:
    template <class Action>
    void forEach(Action action) const {
        for (std::size_t i = 0, count = sprites_.size(); i < count; ++i) {
            if (Sprite& sprite = *sprites_[i]; !sprite.isDestroyed()) action(sprite);
        }
    }

    template <class Action>
    void forEachBackward(Action action) const {
        for (std::size_t i = sprites_.size(); i-- > 0;) {
            if (Sprite& sprite = *sprites_[i]; !sprite.isDestroyed()) action(sprite);
        }
    }

    // Every sprite of that class.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        forEach([&found](Sprite& sprite) {
            if (T* match = sprite.as<T>()) found.push_back(match);
        });
        return found;
    }

    // The last sprite of that name, if it is of that class.
    template <class T = Sprite>
    T* named(std::string_view name) const {
        Sprite* sprite = lastNamed(name);
        return sprite != nullptr ? sprite->as<T>() : nullptr;
    }

    void add(std::unique_ptr<Sprite> sprite) { sprites_.push_back(std::move(sprite)); }
    // Lets go of the destroyed. Never during a walk.
    void compact();

private:
    Sprite* lastNamed(std::string_view name) const;

    std::vector<std::unique_ptr<Sprite>> sprites_;
};

} // namespace dz
