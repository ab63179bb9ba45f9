#pragma once

#include "game/sprite/collectibles/Item.h"

namespace dz {

// A pile of parts. Its type, 1 to 7, decides its look and its worth; a map pile without one is any of the first four.
class ScrapMetal final : public Item {
public:
    ScrapMetal(Level& level, const ObjectRecord& object);
    ScrapMetal(Level& level, const SpawnRecord& spawn, int spoilType);

    // In parts.
    int weight() const { return weight_; }

private:
    struct Pile;

    // Null, after reporting it and ending the pile, for a type that does not exist.
    const Pile* pileOfType(int spoilType);
    void showPile(const Pile& pile, double rise);
    void onCollect() override;

    int weight_ = 0;
    bool skipCollector_ = false;
};

} // namespace dz
