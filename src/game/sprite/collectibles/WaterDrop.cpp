/*
 * Shows a large or a small drop and, when it is taken, gives the hero 100 or 25 and adds the same
 * amount to the level's haul. Both constructors must set isLarge_ before showDrop, which chooses
 * the sequence by it.
 */
#include "game/sprite/collectibles/WaterDrop.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

constexpr double kSmallAmount = 25;
constexpr double kLargeAmount = 100;

} // namespace

// Any size text but "large" makes a small drop.
WaterDrop::WaterDrop(Level& level, const ObjectRecord& object)
    : Item(level, object, "water"), isLarge_(properties.text("size") == "large") {
    showDrop();
}

WaterDrop::WaterDrop(Level& level, const SpawnRecord& spawn, WaterSize size)
    : Item(level, spawn, "water"), isLarge_(size == WaterSize::Large) {
    showDrop();
}

void WaterDrop::showDrop() {
    const Atlas& items = atlas(AtlasId::ItemSheet);
    showItem({isLarge_ ? Sequence{"large", items.frames("LargeWater", 1, 8), 600}
                       : Sequence{"small", items.frames("SmallWater", 1, 4), 600}});
}

void WaterDrop::onCollect() {
    const double amount = isLarge_ ? kLargeAmount : kSmallAmount;
    hero().onCollectWater(amount);
    level.haul.waterFound += amount;
}

} // namespace dz
