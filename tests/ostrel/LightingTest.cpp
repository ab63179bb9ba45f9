/*
 * Checks the light that rays, lamp tiles and carried lights leave on tiles and sprites. Three
 * tests start from showDark(), whose layers have no red of their own, so the red read back from
 * fill colours comes from the light under test. The last one checks the light position handed to a
 * normal-mapped tile.
 */
#include "MapFixture.h"
#include "ostrel/SpriteExtras.h"

namespace dz::ostrel {
namespace {

using namespace testing;

// Two dark layers of different levels. Tile 2 is a wall, and tile 3 a lamp.
struct Lighting : MapFixture {
    void showDark(std::vector<Gid> tiles = {1}) {
        ostrel.enableLighting = true;
        ostrel.lightingData = {.fadeIn = 1, .fadeOut = 1, .refreshStyle = LightingSettings::RefreshStyle::EveryColumn};
        show({.layers = {{R"({"lightRed": 0})", std::move(tiles)}, {R"({"lightRed": 0, "level": 2})"}},
              .tileproperties = R"({"1": {"opacity": "[0.5, 0.5, 0.5]"},
                  "2": {"lightSource": "[1, 0, 0]", "lightRange": "[3, 0, 0]", "lightFalloff": "[0.2, 0, 0]"}})"},
             {156, 108});
    }

    double redAt(Cell cell, int layer = 1) { return ostrel.getTileObj(cell, layer)->image->fillColor().r; }

    LightRecord lamp{.range = {3, 5, 4}, .falloff = {0.2, 0.2, 0.2}, .levelPos = Vec2{108, 108}};
};

TEST_F(Lighting, ARayFallsOffAndIsDimmedBehindWalls) {
    showDark();
    ostrel.updateTile({5, 6, 1, 2});
    ostrel.processLightRay(1, lamp, 0);
    ostrel.processLightRay(1, lamp, 90);
    frames();
    std::vector<double> row;
    for (int x = 5; x <= 11; ++x)
        row.push_back(redAt({x, 5}));
    // The falloff of 0.2 is taken once per cell after the first step, and 0.0917 - 0.2 stops at 0.
    EXPECT_THAT(row, Pointwise(DoubleNear(1e-4), {1.0, 0.8917, 0.6917, 0.4917, 0.2917, 0.0917, 0.0}));
    EXPECT_NEAR(redAt({5, 6}), 0.8917, 1e-4);
    // The wall itself is lit in full, but its opacity of 0.5 is taken from what passes on: 0.6917
    // - 0.5 = 0.1917.
    EXPECT_NEAR(redAt({5, 7}), 0.1917, 1e-4);
    EXPECT_EQ(redAt({5, 5}, 2), 0) << "one level away";
}

TEST_F(Lighting, ATileLightShinesAllRoundFromTheLoad) {
    std::vector<Gid> tiles(800, 1);
    // Rows hold 40 tiles, so this is column 6 of row 5.
    tiles[4 * 40 + 5] = 3;
    showDark(tiles);
    for (const Cell cell : {Cell{4, 5}, {8, 5}, {6, 3}, {6, 7}, {5, 4}, {7, 6}, {5, 6}, {7, 4}})
        EXPECT_THAT(redAt(cell), AllOf(Gt(0.6), Lt(0.9))) << cell.x << ", " << cell.y;
    // Falloff alone would leave about 0.29 four cells away; the lamp's range of 3 ends it sooner.
    EXPECT_EQ(redAt({10, 5}), 0);
}

TEST_F(Lighting, ACarriedLightFadesInFollowsAndIsAnnounced) {
    showDark();
    // Default fades replace the single-step ones of showDark(), so 8 frames bring two quarters,
    // 0.5.
    ostrel.lightingData = {};
    MapSprite& watcher = addSprite({132, 108});
    MapSprite& bearer = addSprite({108, 108});
    lamp.range = {};
    EXPECT_EQ(ostrel.addLight(bearer, lamp)->id, 0);
    std::vector<LightEvent::Phase> phases;
    ostrel.addLightingListener(watcher, 0, scope, [&](const LightEvent& event) { phases.push_back(event.phase); });

    frames(8);
    EXPECT_EQ(redAt({5, 5}), 0.5) << "every fourth update, a quarter at a time";
    EXPECT_EQ(redAt({6, 5}), 0) << "a range of 0 lights its own cell";
    ostrel.sendSpriteTo(bearer, watcher.levelPos());
    frames(2);
    EXPECT_EQ(fillOf(watcher).r, 1);
    ostrel.removeSprite(bearer);
    frames(16);
    EXPECT_EQ(redAt({5, 5}) + redAt({6, 5}) + fillOf(watcher).r, 0);
    using enum LightEvent::Phase;
    EXPECT_THAT(phases, ElementsAre(Began, Maintained, Ended));
}

TEST_F(Lighting, NormalMappedTilesFaceThePointLight) {
    ostrel.enableLighting = ostrel.enableNormalMaps = true;
    show({.properties = R"({"defaultNormalMap": "tiles.png"})"});
    addSprite({60, 12}).extras().pointLight.pointLightPos = {0, 24, 0.3};
    frames(4);
    // Counted in tiles: 60 / 24 = 2.5 and (12 + 24) / 24 = 1.5, with the height left as given.
    EXPECT_THAT(std::get<NormalMapEffect>(ostrel.getTileObj({1, 1})->image->effect).lightPosition,
                ElementsAre(2.5, 1.5, 0.3));
}

} // namespace
} // namespace dz::ostrel
