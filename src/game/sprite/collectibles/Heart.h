#pragma once

#include "game/sprite/collectibles/Item.h"

namespace dz {

// Gives the hero one heart back.
class Heart final : public Item {
public:
    Heart(Level& level, const ObjectRecord& object);
    Heart(Level& level, const SpawnRecord& spawn);

private:
    void showHeart();
    void onCollect() override;
};

} // namespace dz
