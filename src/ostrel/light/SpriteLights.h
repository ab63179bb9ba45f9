#pragma once

#include "ostrel/light/LightCaster.h"

namespace dz::ostrel {

// The lights that sprites carry, and the light that sprites take.
class SpriteLights {
public:
    SpriteLights(MapView& view, LightField& field, LightCaster& caster) : view_(view), field_(field), caster_(caster) {}

    bool isOn() const { return field_.isOn(); }
    LightRecord* add(MapSprite& sprite, const LightRecord& light);
    void remove(MapSprite& sprite);
    void followToLayer(MapSprite& sprite);

    // The two halves of a refresh, before and after the sprite's move. Between refreshes they do nothing.
    void liftLight(MapSprite& sprite);
    void castLight(MapSprite& sprite);
    // Paints the sprite in the light of its cell and tells its listeners.
    void repaint(MapSprite& sprite, Color base);

private:
    bool isRefreshing() const;
    void notify(MapSprite& sprite);

    MapView& view_;
    LightField& field_;
    LightCaster& caster_;
};

} // namespace dz::ostrel
