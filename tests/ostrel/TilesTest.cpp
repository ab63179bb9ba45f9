/*
 * Checks which tiles are drawn and what they look like while the camera, the zoom, tints,
 * animations and cell changes act on them. Tests change the map through Ostrel, let frames() apply
 * the change where it is not immediate, and then compare getTileObj(), debug() or single pixels.
 * Cells count from 1 and are 24 wide, so column c covers 24 * (c - 1) to 24 * c. The colour of a
 * pixel tells the gid, as each small tile has a colour of its own.
 */
#include "MapFixture.h"
#include "ostrel/Diagnostics.h"
#include "platform/time/Random.h"

namespace dz::ostrel {
namespace {

using namespace testing;
using Tiles = MapFixture;

TEST_F(Tiles, ExactlyTheCellsInViewAreDrawnWhereverTheCameraGoes) {
    const MapRecord& map = show({}, {216, 108});
    EXPECT_EQ(ostrel.getCullingBounds(1), (CellRect{4, 2, 14, 7})) << "an edge on a boundary takes the cell before it";
    for (int move = 0; move < 200; ++move) {
        // Small moves add and drop cells at the edges of the view, while a jump of up to 500 can
        // leave nothing of the old view, which is 240 x 120.
        const int reach = move % 10 == 0 ? 500 : 40;
        const Vec2 to = camera() + Vec2{1.0 * runtime.random().between(-reach, reach),
                                        1.0 * runtime.random().between(-reach, reach)};
        // The limits go past the 960 x 480 map, so views that are partly or wholly outside it are
        // tried too.
        ostrel.setCamera({.levelPosX = std::clamp(to.x, -200.0, 1100.0), .levelPosY = std::clamp(to.y, -100.0, 600.0)});
        frames();
        const Cell first = ostrel.screenToLoc({0, 0});
        const Cell last = ostrel.screenToLoc({240, 120});
        std::vector<Cell> expected;
        CellRect{first.x, first.y, last.x, last.y}.clippedTo(map.extent()).forEach([&](Cell cell) {
            expected.push_back(cell);
        });
        std::vector<Cell> drawn;
        for (const DrawnTile* tile : ostrel.getTileObjects())
            drawn.push_back(tile->loc);
        // The order counts as well as the set: tiles are listed in the order in which forEach
        // visits the cells.
        ASSERT_EQ(drawn, expected);
        ASSERT_EQ(ostrel.debug().drawnTiles, std::ssize(expected));
    }
    EXPECT_EQ(ostrel.debug().averageFrameRate, 30);
}

TEST_F(Tiles, AScaleOfNextToNothingStillEnds) {
    show();
    for (const double scale : {0.0, 1e-12}) {
        ostrel.zoom(scale);
        ostrel.tintMap(kBlack, {100});
        frames(2);
    }
    // At such a scale the screen spans an enormous number of cells, and only clipping to the map's
    // 40 x 20 keeps the work finite.
    EXPECT_EQ(ostrel.debug().drawnTiles, 40 * 20);
}

TEST_F(Tiles, ALayerShrunkBelowFourPixelsACellDrawsNoMoreCellsThanFitOnTheScreenAtThatSize) {
    show({.layers = {{R"({"width": 3000, "height": 1500, "fitByScale": ""})", {3}}}});
    // At 4 pixels a cell, 240 x 120 pixels hold 60 x 30 cells; two more each way allow for cells
    // cut by the edges.
    EXPECT_LE(ostrel.debug().drawnTiles, 62 * 32);
    EXPECT_EQ(pixelAt(camera()), colorOfTile(3)) << "the middle of the screen still shows it";
    ostrel.setCamera({.levelPosX = 800, .levelPosY = 300});
    frames();
    EXPECT_LE(ostrel.debug().drawnTiles, 62 * 32);
    EXPECT_EQ(pixelAt(camera()), colorOfTile(3));
}

TEST_F(Tiles, LayersShrunkBelowFourPixelsACellDrawNoMoreCellsTogetherThanFitOnTheScreenAtThatSize) {
    MapText map{.layers = {}};
    // At a scale of 0.1 a cell is 2.4 pixels wide. Sixteen layers of 800 cells would make 12800
    // tiles, so the limit of 62 * 32 = 1984 has to be shared between them.
    for (Gid tile = 1; tile <= 16; ++tile)
        map.layers.push_back({R"({"scale": 0.1})", {tile}});
    show(map);
    for (const Vec2 to : {Vec2{130, 70}, Vec2{800, 300}, Vec2{-100, 50}}) {
        ostrel.setCamera({.levelPosX = to.x, .levelPosY = to.y});
        frames();
        EXPECT_LE(ostrel.debug().drawnTiles, 62 * 32);
        std::vector<int> drawn(16);
        for (const DrawnTile* tile : ostrel.getTileObjects())
            ++drawn.at(static_cast<std::size_t>(tile->layer - 1));
        EXPECT_THAT(drawn, Each(Gt(0))) << "each layer still shows its middle";
    }
}

TEST_F(Tiles, WritingACellShowsAtOnce) {
    show({.tileproperties = R"({"4": {"noDraw": "", "secret": 1}})"});
    std::vector<Cell> secrets;
    ostrel.addPropertyListener("secret", scope, [&](DrawnTile& tile) { secrets.push_back(tile.loc); });
    EXPECT_TRUE(ostrel.updateTile({3, 3, 1, 6}));
    EXPECT_EQ(pixelAt({60, 60}), colorOfTile(6));
    // Three ways to show nothing: an empty cell, a gid past the 16 tiles, and gid 5, which is tile
    // 4 with noDraw. The cell keeps the gid in each case.
    for (const Gid nothing : {0, 17, 5}) {
        ostrel.updateTile({3, 3, 1, nothing});
        EXPECT_EQ(pixelAt({60, 60}), 0xFF000000U);
        EXPECT_EQ(ostrel.getTileObj({3, 3}), nullptr);
        EXPECT_EQ(ostrel.getTileAt({3, 3}, 1), nothing);
    }
    // Gid 5 is not drawn, yet its property listener is still called, once.
    EXPECT_THAT(secrets, ElementsAre(Cell{3, 3}));
    EXPECT_THAT(ostrel.getTilesWithProperty({.property = "secret", .value = 1.0}), SizeIs(1));
    // Column 0 is outside the map, so the write is refused.
    EXPECT_FALSE(ostrel.updateTile({0, 3, 1, 6}));
    EXPECT_TRUE(ostrel.updateTile({30, 3, 1, 6})) << "out of view";
}

TEST_F(Tiles, ALargeTileStaysWhileAnyOfItIsInView) {
    MapText map{.layers = {{"{}", std::vector<Gid>(800)}}, .hasLargeTiles = true};
    // This is column 3, row 5, which spans x 48 to 72. The tile is 48 wide and reaches to 96, so
    // with the camera at 200 and the view starting at 80 its own cell is out of view.
    map.layers[0].tiles[4 * 40 + 2] = 101;
    show(map, {200, 70});
    const DrawnTile* tile = ostrel.getTileObj({3, 5});
    ASSERT_NE(tile, nullptr) << "only its right half is in view";
    EXPECT_EQ(tile->levelPos, (Vec2{72, 96}));
    // The view starts 120 left of the camera: at 210 it starts at 90 and shows the last 6 pixels
    // of the tile, at 220 it starts at 100 and shows none. The second 210 checks that the tile
    // comes back.
    for (const auto& [x, isDrawn] : {std::pair{130, true}, {210, true}, {220, false}, {210, true}}) {
        ostrel.setCamera({.levelPosX = x, .levelPosY = 70});
        frames();
        EXPECT_EQ(ostrel.getTileObj({3, 5}) != nullptr, isDrawn) << x;
    }
}

TEST_F(Tiles, AWrappingLayerScrollsWithoutEnd) {
    show({.width = 16,
          .layers = {{"{}", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}},
          .properties = R"({"wrapX": "true"})"},
         {12, 70});
    for (int column = 1; column > -40; --column) {
        // Four columns left of the camera. Adding 64, a multiple of 16, keeps the dividend
        // positive for negative columns: column 1 gives 60 % 16 + 1 = 13.
        ASSERT_EQ(pixelAt(camera() - Vec2{96, 0}), colorOfTile((column - 5 + 64) % 16 + 1)) << column;
        ASSERT_EQ(pixelAt(camera() + Vec2{96, 0}), colorOfTile((column + 3 + 64) % 16 + 1)) << column;
        ostrel.moveCamera(-24, 0);
        frames();
    }
    // The camera went 41 * 24 = 984 to the left, but its position is folded back into one map
    // width.
    EXPECT_THAT(ostrel.cameraX, AllOf(Ge(0), Le(16 * 24)));
}

TEST_F(Tiles, ASyncGroupAnimatesTogetherByUpdates) {
    show({.layers = {{"{}", {1, 9}}}, .tileproperties = R"({
        "0": {"animFrames": "[0, 1, 2, 3]", "animFrameSelect": "relative", "animDelay": "500"},
        "8": {"animFrames": [15, 16], "animFrameSelect": "absolute"},
        "9": {"animFrames": "[]", "animFrameSelect": "absolute"}})"});
    frames(2);
    EXPECT_EQ(pixelAt({12, 12}), colorOfTile(1));
    frames();
    EXPECT_EQ(pixelAt({12, 12}), colorOfTile(2));

    // The camera goes to cells that were not drawn before; their tiles must join the group at its
    // current frame and not at the first.
    ostrel.setCamera({.levelPosX = 600, .levelPosY = 70});
    frames(4);
    // Odd columns hold gid 1 and even ones gid 9; 588 is in column 25 and 612 in column 26. The
    // third frame is relative 2 for gid 1, while the sequence of two is back at 15.
    EXPECT_EQ(pixelAt({588, 12}), colorOfTile(3));
    EXPECT_EQ(pixelAt({612, 12}), colorOfTile(15)) << "the shorter sequence starts over";
    ostrel.tileAnimsFrozen = true;
    frames(9);
    EXPECT_EQ(pixelAt({588, 12}), colorOfTile(3));
}

TEST_F(Tiles, ATintReachesTilesFirstAndSpritesAFrameLater) {
    show();
    const MapSprite& sprite = addSprite({50, 50}, {.color = Color{1, 0.5, 0}});
    const Color dusk{0.1, 0.1, 0.1};
    ostrel.tintLayer(1, kBlack);
    // Without a layer the tint covers the map and replaces the black just given to layer 1.
    ostrel.tintLayer({}, dusk);
    frames();
    EXPECT_EQ(ostrel.getTileObj({2, 2})->image->fillColor(), dusk);
    EXPECT_EQ(fillOf(sprite), (Color{1, 0.5, 0}));
    ostrel.moveCamera(300, 0);
    frames();
    // A sprite's own colour is multiplied by the tint: 0.5 * 0.1 = 0.05.
    EXPECT_EQ(fillOf(sprite), (Color{0.1, 0.05, 0}));
    // Column 18 came into view after the tint was set, so new tiles have to take it over too.
    EXPECT_EQ(ostrel.getTileObj({18, 2})->image->fillColor(), dusk);
}

TEST_F(Tiles, FadesAndZoomTakeTheirFrames) {
    show({.layers = {{}, {}}});
    ostrel.fadeLayer(2, 0, {100});
    ostrel.fadeTile({2, 2}, 1, 0.25, {100});
    // A red of 2 is out of range and ends up as 1.
    ostrel.tintTile({3, 2}, 1, {2, 0, 0}, {100});
    ostrel.fadeTile({4, 2}, 1, 0, {1000});
    // The tile goes while its fade of 1000 ms is still running, so the frames below run with a
    // fade whose tile no longer exists.
    ostrel.updateTile({4, 2, 1, TileRequest::kErase});
    frames(2);
    EXPECT_TRUE(ostrel.isMapFading() && ostrel.isTileFading({2, 2}, 1));
    EXPECT_EQ(ostrel.getVisibleLayer({2, 2}), 2);
    frames();
    // A layer faded to 0 is hidden as well, which is why layer 1 becomes the visible one.
    EXPECT_FALSE(ostrel.isMapFading() || ostrel.getLayerObj(2)->isVisible);
    EXPECT_EQ(ostrel.getVisibleLayer({2, 2}), 1);
    EXPECT_EQ(ostrel.getTileObj({2, 2})->image->alpha(), 0.25);
    EXPECT_EQ(ostrel.getTileObj({3, 2})->image->fillColor(), (Color{1, 0, 0}));

    ostrel.maxZoom = 1.75;
    ostrel.zoom(2, {1000});
    frames(15);
    // maxZoom cuts off the scale reached and not the target: halfway from 1 to 2 is 1.5, where a
    // target of 1.75 would give 1.375.
    EXPECT_NEAR(ostrel.getMapObj()->yScale, 1.5, 1e-9);
    frames(15);
    EXPECT_FALSE(ostrel.isZooming());
    EXPECT_EQ(ostrel.getMapObj()->yScale, 1.75);
}

TEST_F(Tiles, HeightsPushTheSameCornerOutHoweverATileIsFlipped) {
    ostrel.enableTileFlipAndRotation();
    ostrel.enableHeightMaps();
    // The top three bits of a gid are its flip flags, and code runs through all eight combinations
    // of them.
    for (Gid code = 0; code < 8; ++code) {
        show({.layers = {{"{}", {1 | code << 29}}}, .tileproperties = R"({"0": {"heightMap": "[0.5]"}})"}, {124, 64});
        const Image& image = *ostrel.getTileObj({2, 2})->image;
        const std::array<Vec2, 4> own{{{-12, -12}, {-12, 12}, {12, 12}, {12, -12}}};
        std::vector<Vec2> corners;
        for (std::size_t i = 0; i < own.size(); ++i)
            corners.push_back(image.toParent().apply(own[i] + image.cornerOffsets[i]));
        // Cell 2, 2 spans 24 to 48, and three corners stay there. The top left is 100 left of and
        // 40 above the camera at 124, 64; a height of 0.5 makes that 150 and 60, hence -26, 4. A
        // flip changes the order of the corners, so the order is left open.
        EXPECT_THAT(corners, UnorderedElementsAre(Vec2{-26, 4}, Vec2{24, 48}, Vec2{48, 48}, Vec2{48, 24})) << code;
    }
}

TEST_F(Tiles, AnIsometricMapAgreesWithItsConversions) {
    show({.width = 16, .layers = {{"{}", {1, 2, 3, 4}}}, .isIsometric = true}, {100, 100});
    for (const Vec2 centre : {Vec2{100, 100}, Vec2{130, 110}}) {
        ostrel.setCamera({.levelPosX = centre.x, .levelPosY = centre.y});
        frames();
        EXPECT_THAT(camera(), IsNear(centre.x, centre.y));
        const Vec2 onScreen = ostrel.locToScreenPos({6, 5});
        EXPECT_THAT(ostrel.getTileObj({6, 5})->image->localToContent({}), IsNear(onScreen.x, onScreen.y));
        EXPECT_EQ(ostrel.screenToLoc(onScreen), (Cell{6, 5}));
    }

    MapSprite& sprite = addSprite({}, {.locX = 3, .locY = 4});
    ostrel.setCameraFocus(&sprite);
    const Group& layer = *ostrel.getLayerObj(1);
    ostrel.moveSpriteTo(sprite, {.locX = 5, .time = 100});
    frames(2);
    // An isometric layer groups its content by diagonal, column + row - 1, and child() counts from
    // 0. The sprite stays in 3 + 4 - 1 = 6 until its move is over and then goes to 5 + 4 - 1 = 8.
    EXPECT_EQ(sprite.node.parent(), &layer.child(6 - 1));
    frames();
    EXPECT_EQ(sprite.node.parent(), &layer.child(8 - 1));
    // The camera follows its focus to the centre of cell 5, 4. Level positions use 24 a cell on
    // both axes, though tiles are 12 high.
    EXPECT_THAT(camera(), IsNear(108, 84));

    // The whole-map move is over once its steps are, so its handler may move a single layer with a handler of its own.
    ostrel.setCameraFocus(nullptr);
    bool hasLayerMoveEnded = false;
    ostrel.moveCameraTo({.levelPosX = 120, .onComplete = [&](const CameraMoveEvent&) {
                             ostrel.moveCameraTo({.levelPosX = 130, .layer = 1, .onComplete = [&](auto&) {
                                                      hasLayerMoveEnded = true;
                                                  }});
                         }});
    frames(2);
    EXPECT_TRUE(hasLayerMoveEnded);

    ostrel.isoScaleMod = 0.5;
    ostrel.refresh();
    // The tile is fetched again after the refresh; with isoScaleMod at 0.5 it is 24 / 0.5 = 48
    // wide.
    EXPECT_EQ(ostrel.getTileObj({6, 5})->size.width, 48);
}

} // namespace
} // namespace dz::ostrel
