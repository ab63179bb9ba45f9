/*
 * Gives a heart the same look whether it comes from the map or is spawned, and passes the pick-up
 * to the hero when Item::collect calls onCollect.
 */
#include "game/sprite/collectibles/Heart.h"

#include "game/sprite/Player.h"

namespace dz {

Heart::Heart(Level& level, const ObjectRecord& object) : Item(level, object, "heart") {
    showHeart();
}

Heart::Heart(Level& level, const SpawnRecord& spawn) : Item(level, spawn, "heart") {
    showHeart();
}

void Heart::showHeart() {
    showItem({{"large", atlas(AtlasId::ItemSheet).frames("LargeHeart", {1, 2, 3, 4, 1}), 600}});
}

void Heart::onCollect() {
    hero().onCollectHeart();
}

} // namespace dz
