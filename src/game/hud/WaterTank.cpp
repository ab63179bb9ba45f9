/*
 * Layers a background, a water gauge, a frame that doubles as a menu button, and highlights, in
 * that order.
 */
#include "game/hud/WaterTank.h"

#include "app/App.h"
#include "ui/Pictures.h"

namespace dz {

WaterTank::WaterTank(Runtime& runtime, const App& app, Menu& menu, ButtonOptions button) : Group(runtime) {
    const Atlas& atlas = app.atlas(AtlasId::UISprites);
    addPicture(*this, atlas.frame("HUDWaterTankBackground"), {22, 22}, kTopLeft).setAlpha(0.5);
    water_ = &add<Gauge>(atlas.frame("HUDWater"), Rect{24, 23, 26, 64}, Gauge::Filling::Upwards);

    // The caller's values for these fields are overwritten; the other options pass on to the menu
    // unchanged.
    button.frame = "HUDWaterTankFrame";
    button.atlas = AtlasId::UISprites;
    button.at = {20, 20};
    button.anchor = kTopLeft;
    button.hitArea = Rect{0, 0, 80, 100};
    button.isUiFx = true;
    menu.add(*this, std::move(button));
    addPicture(*this, atlas.frame("HUDWaterTankHighlights"), {27, 27}, kTopLeft);
}

} // namespace dz
