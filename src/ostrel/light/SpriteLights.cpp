/*
 * Ties a light to the sprite that carries it and colours sprites by the light of their cell. A
 * refresh has two halves: the old values are lifted while the light still lists the cells it wrote
 * to, and after the move the light is cast from the new place. The light is shared between the
 * sprite and the field, so both have to let go of it. Repainting works from the field alone and
 * then reports to the sprite's listeners which lights began, went on or ended.
 */
#include "ostrel/light/SpriteLights.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/sprites/Paint.h"
#include "ostrel/view/MapView.h"

namespace dz::ostrel {
namespace {

// Null if the sprite has no extras, or has extras without a light.
LightRecord* lightOf(const MapSprite& sprite) {
    return sprite.findExtras() ? sprite.findExtras()->light.get() : nullptr;
}

} // namespace

LightRecord* SpriteLights::add(MapSprite& sprite, const LightRecord& description) {
    if (!field_.isOn()) return nullptr;
    // Copied before the removal, because the description may be the sprite's own light, which the
    // removal can free.
    const auto light = std::make_shared<LightRecord>(description);
    remove(sprite);
    // A relative layer wins over an absolute one. A sprite on layer 3 with -5 asks for -2, which
    // the clamp turns into 1.
    const double layer =
        light->layerRelative ? 1.0 * sprite.layer + *light->layerRelative : light->layer.value_or(sprite.layer);
    light->layer = static_cast<int>(std::clamp<double>(layer, 1, view_.layerCount()));
    light->level = sprite.level;
    light->levelPos = light->levelPos.value_or(sprite.levelPos());
    // A copied description may bring the cells of another cast. The new light has written to none
    // yet, and shines only from the next castLight.
    light->area.clear();
    field_.add(light);
    sprite.extras().light = light;
    return light.get();
}

void SpriteLights::remove(MapSprite& sprite) {
    if (LightRecord* light = lightOf(sprite)) {
        // The sprite's own reference keeps the record alive through this call.
        field_.remove(*light);
        sprite.extras().light.reset();
    }
}

void SpriteLights::followToLayer(MapSprite& sprite) {
    if (LightRecord* light = lightOf(sprite)) {
        // Before the layer changes, because clearArea looks for the values on the layer the light
        // names.
        field_.clearArea(*light);
        light->layer = sprite.layer;
        light->level = sprite.level;
    }
}

void SpriteLights::liftLight(MapSprite& sprite) {
    LightRecord* light = lightOf(sprite);
    if (!light || !isRefreshing()) return;
    field_.clearArea(*light);
    // The request to remove the light is used up here, so it takes effect once, at a refresh.
    if (std::exchange(sprite.extras().toggleRemoveLight, false)) remove(sprite);
}

void SpriteLights::castLight(MapSprite& sprite) {
    LightRecord* light = lightOf(sprite);
    if (!light || !isRefreshing()) return;
    light->levelPos = sprite.levelPos();
    if (view_.map.extent().contains(sprite.loc())) {
        caster_.cast(*light);
        // Corners are measured from the light's loc, which processLight updates and
        // processLightRay does not.
        if (!light->rays) caster_.smoothCorners(*light);
    }
    if (sprite.lighting) paint(sprite, colorOf(light->source));
}

void SpriteLights::repaint(MapSprite& sprite, Color base) {
    paint(sprite, colorOf(field_.cellLight(sprite.layer, sprite.loc(), base, sprite.extras().litBy)));
    notify(sprite);
}

bool SpriteLights::isRefreshing() const {
    // In the interleaved style TileLighting::update moves this counter, so with three interleaved
    // parts lights are recast at every third count.
    return field_.isOn() && view_.engine.settings.lightingData.refreshCounter == 1;
}

void SpriteLights::notify(MapSprite& sprite) {
    for (auto& entry : sprite.extras().lightingListeners) {
        const int id = entry.first;
        std::optional<Rgb> light;
        field_.forEachOffer(sprite.layer, sprite.loc(), [&](int offered, const Rgb& offer) {
            if (offered == id) light = offer;
        });
        // Stored before the signal goes out, so a listener that causes another repaint already
        // meets the new state. Unlit to lit is Began, lit to lit Maintained, lit to unlit Ended.
        const bool wasLit = std::exchange(entry.second.isLit, light.has_value());
        if (!light && !wasLit) continue;
        using enum LightEvent::Phase;
        entry.second.signal.emit({id,
                                  !light   ? Ended
                                  : wasLit ? Maintained
                                           : Began,
                                  &sprite, field_.find(id), light.value_or(Rgb{})});
        // A listener may destroy the sprite, and the loop runs over a list that belongs to it.
        if (sprite.isDestroyed()) return;
    }
}

} // namespace dz::ostrel
