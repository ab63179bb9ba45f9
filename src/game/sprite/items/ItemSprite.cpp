#include "game/sprite/items/ItemSprite.h"

#include "game/Level.h"

namespace dz {

ItemSprite::ItemSprite(Level& owner, Ability ability) : Mortal(owner.runtime()), kind(ability), level(owner) {}

Owned<ItemSprite> makeAbility(Level& /*level*/, Ability /*ability*/) {
    return {};
}

} // namespace dz
