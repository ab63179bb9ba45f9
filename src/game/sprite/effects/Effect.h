#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

enum class EffectKind {
    AcidSplash,
    WaterSplash,
    LavaSplash,
    SmallExplosion,
    Smoke,
    BigSmoke,
    BigSmokeFast,
    SteamSplashLeft,
    SteamSplashRight,
    Hit,
    ItemEffect,
    FallingRockBreak,
};

// Plays one short animation and goes: `level.spawn<Effect>(EffectKind::Smoke, centre)`.
class Effect : public Sprite {
public:
    // On the items layer unless another is given.
    Effect(Level& level, EffectKind kind, Vec2 centre, std::optional<int> layer = {});

    void onAnimation(const AnimationEvent& event) override;
};

// The spark of a stomp. It rides on whoever was stomped.
class Hit final : public Effect {
public:
    Hit(Level& level, Sprite& target);

    void update() override;

private:
    Handle<Sprite> target_;
};

// The pieces of a fallen rock, which sink and fade.
class FallingRockBreak final : public Effect {
public:
    FallingRockBreak(Level& level, Vec2 centre);

    void update() override;
    void onAnimation(const AnimationEvent& /*event*/) override {}

private:
    double startY_;
};

} // namespace dz
