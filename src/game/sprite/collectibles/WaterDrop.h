#pragma once

#include "game/sprite/collectibles/Item.h"

namespace dz {

enum class WaterSize { Small, Large };

// Fuel for the abilities: a quarter of the tank, or all of it.
class WaterDrop final : public Item {
public:
    WaterDrop(Level& level, const ObjectRecord& object);
    WaterDrop(Level& level, const SpawnRecord& spawn, WaterSize size);

private:
    void showDrop();
    void onCollect() override;

    bool isLarge_;
};

} // namespace dz
