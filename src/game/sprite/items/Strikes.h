#pragma once

#include "game/sprite/Sprite.h"

#include <algorithm>
#include <vector>

namespace dz {

// Whether an ability's fist meets this at all.
inline bool isInFistsWay(const Sprite& other) {
    return (other.isBreakable || other.isEnemy || other.isCollectible) && !other.collisionDisabled &&
           !other.isJunkyardArmour();
}

// Who has taken a blow in one run of an ability.
class Strikes {
public:
    bool canStrike(const Sprite& target) const {
        const auto isTarget = [&target](const Handle<Sprite>& struck) { return struck.is(&target); };
        return (target.isEnemy || target.isBreakable) && target.has(Hook::OnTakeDamage) && !target.isDestroyed() &&
               std::none_of(struck_.begin(), struck_.end(), isTarget);
    }
    void remember(Sprite& target) { struck_.emplace_back(target); }
    void clear() { struck_.clear(); }

private:
    std::vector<Handle<Sprite>> struck_;
};

} // namespace dz
