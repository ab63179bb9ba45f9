/*
 * Stacks a heading, a background, a gauge and a frame at the top of the screen, and leaves the
 * health level to the gauge.
 */
#include "game/hud/BossBar.h"

#include "app/App.h"
#include "game/hud/Clock.h"
#include "ui/Pictures.h"

namespace dz {

BossBar::BossBar(Runtime& runtime, App& app, bool isSmall) : Group(runtime) {
    const Atlas& atlas = app.atlas(AtlasId::UISprites);
    const std::string bar = isSmall ? "BossHealthBarSmall" : "BossHealthBar";
    const Vec2 centre{app.edges().centerX, app.edges().topY + 43};
    // Relative to the centre: with that at {240, 43}, the small bar fills x 199.5 to 282.5.
    const Rect whenFull = isSmall ? Rect{-40.5, -4, 83, 8} : Rect{-87, -4, 175, 8};

    addHudHeading(app, *this, "-BOSS-");
    addPicture(*this, atlas.frame(bar + "Background"), centre);
    health_ = &add<Gauge>(atlas.frame(bar), whenFull.movedBy(centre), Gauge::Filling::Rightwards);
    addPicture(*this, atlas.frame(bar + "Frame"), centre);
}

} // namespace dz
