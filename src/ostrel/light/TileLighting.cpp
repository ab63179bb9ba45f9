/*
 * Gives drawn tiles their colour from the light field and passes the point light on to tiles with
 * a normal map. A new tile takes its full colour at once. After that, each update goes over the
 * columns in view and moves the tiles of changed cells a step nearer to their light. A cell is
 * settled only when the tiles shown there have arrived, and until then it comes up again at each
 * pass.
 */
#include "ostrel/light/TileLighting.h"

#include "ostrel/SpriteExtras.h"
#include "ostrel/view/MapView.h"

namespace dz::ostrel {

void TileLighting::paintNew(DrawnTile& tile) const {
    const Color base = view_.map.lightAt(view_.map.layer(tile.layer), tile.loc);
    tile.color = field_.isOn() ? field_.cellLight(tile.layer, tile.loc, base, tile.litBy) : rgbOf(base);
    tile.image->setFillColor(colorOf(tile.color));
    aimAtPointLight(tile);
}

void TileLighting::update() {
    if (!field_.isOn()) return;
    LightingSettings& settings = view_.engine.settings.lightingData;
    const bool isInterleaved = settings.refreshStyle == LightingSettings::RefreshStyle::Interleaved;
    // At least 1, or the loop would never end and the remainder below would divide by zero.
    const int stride = isInterleaved ? std::max(1, settings.refreshAlternator) : 1;
    const CellRect cells = view_.cellsInView(view_.layer(1));
    // With a stride of 3 and the counter at 2, this visits the second, fifth and eighth columns in
    // view. The counter then runs 3, 1, 2, so three updates cover them all.
    for (int x = cells.left + (isInterleaved ? settings.refreshCounter - 1 : 0); x <= cells.right; x += stride) {
        for (int y = cells.top; y <= cells.bottom; ++y)
            repaintCell({x, y});
    }
    if (isInterleaved) settings.refreshCounter = settings.refreshCounter % stride + 1;
}

void TileLighting::repaintCell(Cell cell) {
    bool hasRepainted = false;
    bool isFinished = true;
    for (int number = 1; number <= view_.layerCount(); ++number) {
        const LayerView& layer = view_.layer(number);
        cell = view_.extent(layer).fold(cell, layer.wrap);
        DrawnTile* tile = layer.shownTileAt(cell);
        if (!tile) continue;
        // Done before the test for changes, because the point light moves without marking any
        // cell.
        aimAtPointLight(*tile);
        if (!field_.isChanged(cell)) continue;
        hasRepainted = true;
        isFinished &= fadeTowardsLight(*tile);
    }
    // One mark serves all layers. Settling while one tile is still fading would leave it stuck
    // between two colours.
    if (hasRepainted && isFinished) field_.settle(cell);
}

bool TileLighting::fadeTowardsLight(DrawnTile& tile) const {
    const LightingSettings& settings = view_.engine.settings.lightingData;
    const Color base = view_.map.lightAt(view_.map.layer(tile.layer), tile.loc);
    const Rgb light = field_.cellLight(tile.layer, tile.loc, base, tile.litBy);
    bool isThere = true;
    for (std::size_t channel = 0; channel < light.size(); ++channel) {
        // The tile's value is kept between 0 and 1, so a target of 1.4 left as it is would never
        // be reached and the cell would never settle.
        const double target = std::clamp(light[channel], 0.0, 1.0);
        double& value = tile.color[channel];
        // At most fadeOut down or fadeIn up in one call. From 0.5 towards 0.8 with a fadeIn of
        // 0.1, the value becomes 0.6. The last step yields the target itself, so the exact
        // comparison below holds.
        value = std::clamp(std::min(std::max(target, value - settings.fadeOut), value + settings.fadeIn), 0.0, 1.0);
        isThere &= value == target;
    }
    tile.image->setFillColor(colorOf(tile.color));
    return isThere;
}

void TileLighting::aimAtPointLight(const DrawnTile& tile) const {
    auto* effect = std::get_if<NormalMapEffect>(&tile.image->effect);
    if (!effect || !pointLightSource) return;
    const PointLight& light = pointLightSource->extras().pointLight;
    const auto [dx, dy, z] = light.pointLightPos;
    // Measured in tiles and shifted by a half: a light right at the tile's levelPos gives 0.5, and
    // one a full tile further right gives 1.5.
    const Vec2 away = pointLightSource->node.position() + Vec2{dx, dy} - tile.levelPos;
    effect->lightPosition = {away.x / view_.map.tilewidth + 0.5, away.y / view_.map.tileheight + 0.5, z};
    // What the point light leaves unset keeps the effect's present value.
    effect->lightColor = light.pointLightColor.value_or(effect->lightColor);
    effect->ambientIntensity = light.ambientLightIntensity.value_or(effect->ambientIntensity);
    effect->attenuation = light.attenuationFactors.value_or(effect->attenuation);
}

} // namespace dz::ostrel
