/*
 * Checks how map objects become sprites and physics bodies, from the splitting of outlines into
 * triangles up to tiles that fall. Each map is written as JSON inside its test, shown through
 * MapFixture, and judged by pixels, positions, fixtures and reported messages. Physics is enabled
 * before the map is shown, and the default camera at 130, 70 puts x 10 to 250 and y 10 to 130 in
 * view.
 */
#include "MapFixture.h"
#include "ostrel/objects/Outlines.h"
#include "platform/physics/Physics.h"

namespace dz::ostrel {
namespace {

using namespace testing;
using Objects = MapFixture;

TEST(Outlines, EarClipping) {
    const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_THAT(*triangulate(square),
                ElementsAre(Polygon{{0, 0}, {10, 0}, {10, 10}}, Polygon{{0, 10}, {0, 0}, {10, 10}}));
    // An outline of n corners gives n - 2 triangles, so this L of six gives four.
    EXPECT_THAT(*triangulate({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), SizeIs(4));
    // The point at 5, 0 lies on a straight edge and adds no triangle: five points, but still two.
    EXPECT_THAT(*triangulate({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}), SizeIs(2));
    // Only one direction of winding is accepted; the same square listed backwards gives no result.
    EXPECT_EQ(triangulate({square.rbegin(), square.rend()}), std::nullopt);
}

TEST_F(Objects, AreDrawnByTheirShapes) {
    show({.layers = {{"{}", {0}}, objectLayer(R"([
        {"x": 24, "y": 24, "width": 48, "height": 24, "properties": {"fillColor": "[1, 0, 0]"}},
        {"name": "egg", "x": 100, "y": 20, "width": 60, "height": 30, "ellipse": true, "properties": {"fillColor": "[0, 1, 0]"}},
        {"name": "tile", "gid": 6, "x": 48, "y": 72, "rotation": 90},
        {"name": "plain", "width": 9, "height": 9}])")}});
    std::string heard;
    ostrel.addObjectDrawListener("egg", scope, [&](MapSprite& sprite, ObjectRecord&) { heard += sprite.name; });
    ostrel.addObjectDrawListener("*", scope, [&](MapSprite&, ObjectRecord&) { heard += "*"; });
    const std::vector<MapSprite*> drawn = ostrel.drawObjects(true);
    // "plain" has no fill, line, gid or physics and yields no sprite, so three of the four objects
    // are drawn.
    ASSERT_EQ(drawn.size(), 3U);
    EXPECT_THAT(ostrel.drawObjects(true), IsEmpty());
    // The objects are heard in their order. For the egg, the "*" listener runs before the named
    // one although it was added later.
    EXPECT_EQ(heard, "**egg*");
    EXPECT_EQ(drawn[0]->name, "24_24_2");
    EXPECT_EQ(pixelAt({70, 46}), 0xFFFF0000U);
    EXPECT_EQ(pixelAt({157, 35}), 0xFF00FF00U);
    // This point is inside the egg's bounding box but outside the ellipse: from the centre at 130,
    // 35, (27/30)² + (13/15)² is about 1.56, more than 1.
    EXPECT_EQ(pixelAt({157, 22}), 0xFF000000U);
    // A tile object turns about its bottom left corner at 48, 72. Its centre starts 12 right and
    // 12 up of that, and a quarter turn clockwise makes it 12 right and 12 down.
    EXPECT_THAT(drawn[2]->levelPos(), IsNear(60, 84));

    ostrel.removeObject("");
    EXPECT_EQ(ostrel.redrawObject("egg")->levelWidth, 60) << "found again though the list has shifted";
    EXPECT_TRUE(drawn[1]->isDestroyed());
}

TEST_F(Objects, ThatAskForItLeaveWithTheViewAndComeBackOnce) {
    show({.layers = {objectLayer(R"([{"name": "box", "x": 24, "y": 24, "width": 60, "height": 60,
                                      "properties": {"lineWidth": 1, "cull": "true"}}])")}});
    // The rotation is set on the node alone, so finding it again at the end shows that the state
    // of a sprite outlives its culling.
    ostrel.drawObject("box")->node.rotation = 10;
    ostrel.moveCamera(500, 0);
    frames(2);
    EXPECT_THAT(ostrel.getSprites(), IsEmpty());
    ostrel.moveCameraTo({.levelPosX = 100, .time = 1000});
    // 1000 ms are 30 frames. The box comes into view on the way, and the frames left after that
    // must not draw it a second time.
    frames(30);
    ASSERT_THAT(ostrel.getSprites(), SizeIs(1));
    EXPECT_EQ(ostrel.findSprite("box")->node.rotation, 10);
}

TEST_F(Objects, GetBodiesCutToTheirShapes) {
    ostrel.enableBox2DPhysics();
    show({.layers = {objectLayer(R"([
        {"width": 60, "height": 30, "ellipse": true, "properties": {"physics": "true", "physicsBodies": "3"}},
        {"polyline": [{"x": 0, "y": 0}, {"x": 9, "y": 0}, {"x": 9, "y": 9}], "properties": {"physics": "true", "lineWidth": 2}},
        {"polygon": [{"x": 0, "y": 0}, {"x": 0, "y": 9}, {"x": 9, "y": 9}, {"x": 9, "y": 0}], "properties": {"physics": "true"}},
        {"ellipse": true, "height": 5, "properties": {"physics": "true", "isBodyActive": "true"}}])",
                                 R"({"friction": "0.7", "maskBits": 3})")}});
    const std::vector<MapSprite*> drawn = ostrel.drawObjects();
    const Body& egg = *ostrel.bodyOf(drawn[0]->node);
    // An assertion that stops the test, because fixtures()[2] is read next.
    ASSERT_THAT(egg.fixtures(), SizeIs(3));
    EXPECT_EQ(egg.fixtures()[2].friction, 0.7);
    EXPECT_EQ(egg.fixtures()[2].filter.maskBits, 3);
    // Three points of a polyline make two segments, with one fixture for each.
    EXPECT_THAT(ostrel.bodyOf(drawn[1]->node)->fixtures(), SizeIs(2));
    // The outline is wound the way that triangulate() refuses. The sprite is still drawn, but it
    // gets no body and one report.
    EXPECT_EQ(ostrel.bodyOf(drawn[2]->node), nullptr);
    EXPECT_THAT(reported, ElementsAre("Cannot triangulate polygon (is the polygon intersecting itself?)"));

    ostrel.toggleLayerPhysicsActive(1, false);
    EXPECT_FALSE(egg.isActive());
    // The object's own isBodyActive holds against the switch for the whole layer.
    EXPECT_TRUE(ostrel.bodyOf(drawn[3]->node)->isActive());
}

TEST_F(Objects, LooseTilesFallAndOutOfViewEitherWaitOrGetGroundToLandOn) {
    write("shapes.json", R"({"crate": [{"shape": [-6, -6, 6, -6, 6, 6, -6, 6]}]})");
    MapText map{.layers = {{R"({"physics": "true"})", std::vector<Gid>(800)}}, .tileproperties = R"({
        "0": {"physics": "true"},
        "1": {"physics": "true", "bodyType": "dynamic"},
        "2": {"shapeID": "crate", "physicsSource": "shapes", "physicsSourceScale": 2, "offscreenPhysics": "true"}})"};
    std::vector<Gid>& tiles = map.layers[0].tiles;
    // Index 14 * 40 starts row 15, whose top edge is at 14 * 24 = 336, far below the view.
    std::fill_n(tiles.begin() + 14 * 40, 40, 1);
    tiles[2] = 2;
    tiles[5] = 3;
    ostrel.enableBox2DPhysics(PhysicsMode::ByLayer);
    show(map);
    // A dynamic tile leaves its cell and becomes a sprite, named by column, row and layer: "131"
    // is column 3, row 1, layer 1.
    EXPECT_EQ(ostrel.getTileAt({3, 1}, 1), 0);
    frames(120);

    const MapSprite& waiting = *ostrel.findSprite("131");
    EXPECT_FALSE(ostrel.bodyOf(waiting.node)->isAwake());
    // This crate fell out of view, whose lower edge is at 130, and was put to sleep there instead
    // of falling on.
    EXPECT_THAT(waiting.levelPosY, AllOf(Gt(130), Lt(230)));
    // offscreenPhysics gives this one ground to land on. Its shape reaches 6 * 2 = 12 below its
    // centre, so it rests at 336 - 12 = 324.
    EXPECT_NEAR(ostrel.findSprite("161")->levelPosY, 14 * 24 - 12, 1);
}

} // namespace
} // namespace dz::ostrel
