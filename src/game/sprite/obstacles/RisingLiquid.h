#pragma once

#include "game/sprite/obstacles/LiquidBody.h"

namespace dz {

enum class FloodKind { Acid, Water };

// A deadly flood that climbs a shaft behind the hero, until it reaches its stop row.
class RisingLiquid final : public LiquidBody {
public:
    RisingLiquid(Level& level, const ObjectRecord& object, FloodKind kind);

    // Makes it hurry until its surface has reached that height.
    void repositionWater(double targetY) { catchUpY_ = targetY; }

    void update() override;
    void onCollision(Player& hero, const Contact& contact) override;
    void onVictim(Sprite& victim) override;

private:
    double speed() const;

    EffectKind splash_;
    std::optional<double> stopRow_;
    std::optional<double> catchUpY_;
};

} // namespace dz
