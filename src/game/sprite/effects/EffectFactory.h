#pragma once

#include "game/sprite/effects/Effect.h"

#include <vector>

namespace dz {

// Splashes for emitters that fire all level long. It keeps up to five and plays them again and again; a request beyond
// those gets an ordinary effect. Every splash it hands out is already in the level.
class EffectFactory {
public:
    explicit EffectFactory(Level& level);

    Effect& getAcidSplash(Vec2 centre) { return get(EffectKind::AcidSplash, centre); }
    Effect& getWaterSplash(Vec2 centre) { return get(EffectKind::WaterSplash, centre); }

private:
    class Splash;

    Effect& get(EffectKind kind, Vec2 centre);

    Level& level_;
    std::vector<Handle<Splash>> free_; // the latest to finish is last
    int owned_ = 0;
};

} // namespace dz
