#pragma once

#include "game/sprite/enemies/types/Enemy.h"

namespace dz {

class FlyingEnemy;

// Flies through walls, straight or on a wave: off across the level, to and fro in its map rectangle, or on the spot.
// One blow ends it.
class FlyBot : public Enemy {
public:
    FlyBot(Level& level, const ObjectRecord& object) : FlyBot(level, object, Model::First) {}

    void updateSequence() override;

protected:
    enum class Model { First, Second };

    FlyBot(Level& level, const ObjectRecord& object, Model model);

private:
    // A number that only the first model takes from the map.
    double tuning(std::string_view property, double fallback) const;
    Vec2 startCentre() const;
    Vec2 pathStart(Vec2 fallback) const;
    void patrolAcross();
    void patrolUpDown();
    void spriteOnDeath() override;

    Model model_;
    FlyingEnemy* flight_;
};

// The second model rides a wave twice as high, cannot hover and never comes back.
class FlyBot2 final : public FlyBot {
public:
    FlyBot2(Level& level, const ObjectRecord& object) : FlyBot(level, object, Model::Second) {}
};

} // namespace dz
