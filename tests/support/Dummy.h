#pragma once

#include "game/Level.h"
#include "game/sprite/Player.h"

#include <vector>

namespace dz {

// A box that stands still and notes the blows it takes. A test gives it whatever traits it is about.
class Dummy final : public Sprite {
public:
    Dummy(Level& level, const Rect& box) : Sprite(level, "dummy", objectAt(box.centre(), box.size(), 0)) {}

    std::vector<DamageInfo> blows;

    void onTakeDamage(const DamageInfo& blow) override { blows.push_back(blow); }
};

// The box is given from the hero's centre.
inline Dummy& addDummy(Level& level, const Rect& box, bool SpriteTraits::*trait = &SpriteTraits::isEnemy) {
    auto& dummy = level.spawn<Dummy>(box.movedBy(level.player().levelPos()));
    dummy.*trait = true;
    return dummy;
}

} // namespace dz
