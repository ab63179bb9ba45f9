#pragma once

#include "game/sprite/effects/Effect.h"

#include <vector>

namespace dz {

class AnimatedStrip;

// The base of the great bodies of liquid. Their pictures are narrow and repeat sideways, which keeps the atlases small.
class LiquidBody : public Sprite {
public:
    using Sprite::Sprite;

    void onPause() override;
    void onUnpause() override;

protected:
    // Adds a band as wide as the body to its group, centred at that height, playing its one sequence.
    void addBand(Group& body, Sequence sequence, double y);

private:
    std::vector<AnimatedStrip*> bands_;
};

// Kills the victim, with a splash over the surface. The hero always dies as if in the air.
void drown(Sprite& victim, const Sprite& liquid, EffectKind splash);

// How far below its drawn surface a liquid begins to kill.
inline constexpr double kSafeDepth = 6;

} // namespace dz
