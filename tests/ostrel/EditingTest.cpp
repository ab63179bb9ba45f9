/*
 * Checks queries and edits of a loaded map: tiles, properties, objects, growth, appended maps and
 * noise. Tests build a small map from text, change it through Ostrel and read the result back from
 * the same object, or from the map record where the inner layout matters. Cells count from 1,
 * tiles are 24 wide and high, and a layer with fewer tiles than cells repeats them. Several tests
 * edit the same map step by step, so the order of their checks matters.
 */
#include "MapFixture.h"
#include "ostrel/Noise.h"
#include "platform/core/Failure.h"

namespace dz::ostrel {
namespace {

using namespace testing;
using Editing = MapFixture;

TEST_F(Editing, TileQueriesFoldOnceAndCountFromFirstgid) {
    load({.width = 3,
          .height = 1,
          .layers = {{"{}", {2, 0, 102}}},
          .tileproperties = R"({"1": {"size": "small"}})",
          .hasLargeTiles = true});
    // Outside the map one width is added or taken away, once: column 4 becomes 1 and column 0
    // becomes 3, but column 7 becomes 4 and is still outside.
    EXPECT_EQ(ostrel.getTileAt({4, 1}, 1), 2);
    EXPECT_EQ(ostrel.getTileAt({0, 1}, 1), 102);
    EXPECT_EQ(ostrel.getTileAt({7, 1}, 1), std::nullopt);
    // Properties are keyed from 0 within a tileset, so tile 2 of a tileset that starts at 1 has
    // the key 1.
    EXPECT_EQ(ostrel.getTileProperties({1, 1}, 1)->text("size"), "small");
    EXPECT_EQ(ostrel.getTileProperties({2, 1}, 1), nullptr);
    EXPECT_EQ(ostrel.getTilePropertiesByLayer({3, 1}).at(0).properties->text("size"), "large");
    ostrel.setTileProperties(102, std::nullopt);
    EXPECT_EQ(ostrel.getTileProperties(102), nullptr);

    // A point on the border belongs to the cell before it: 24 / 24 is cell 1, and anything above
    // rounds up to 2.
    EXPECT_EQ(ostrel.levelToLoc({24, 24.5}), (Cell{1, 2}));
    EXPECT_EQ(ostrel.levelToLoc({0, -24}), (Cell{0, -1}));
    // The centre of the cell, and not folded into the map: 33 * 24 - 12 = 780.
    EXPECT_EQ(ostrel.convert(Conversion::LocToLevelPos, {1, 33}), (Vec2{12, 780}));
}

TEST_F(Editing, EachCellOfALayerThatRepeatsTheMapIsItsOwn) {
    load({.width = 2, .height = 1, .layers = {{R"({"width": 6, "height": 2})", {1, 2}}}});
    EXPECT_TRUE(ostrel.updateTile({3, 2, 1, 7}));
    EXPECT_TRUE(ostrel.updateTile({2, 1, 1, 8}));
    std::vector<std::optional<Gid>> tiles;
    CellRect{1, 1, 6, 2}.forEach([&](Cell cell) { tiles.push_back(ostrel.getTileAt(cell, 1)); });
    // The cells come column by column, top to bottom. Only column 2, row 1 and column 3, row 2
    // have changed, not their repeats.
    EXPECT_THAT(tiles, ElementsAre(1, 1, 8, 2, 1, 7, 2, 2, 1, 1, 2, 2));
    ostrel.expandMapBounds({.pushRight = 1, .pushDown = 1});
    EXPECT_EQ(ostrel.getTileAt({3, 2}, 1), 7);
    // With the map now 3 wide, a cell looked up by repeating would come from column 2 and hold 2.
    EXPECT_EQ(ostrel.getTileAt({5, 2}, 1), 1);
}

TEST_F(Editing, FindsAndRemovesObjects) {
    load({.layers = {{},
                     objectLayer(R"([{"name": "a", "x": 0, "width": 24, "height": 24}, {"name": "a", "x": 24}])"),
                     objectLayer(R"([{"name": "a", "type": "door"}])", R"({"level": 2})")}});
    const auto all = ostrel.getObject({.name = "a"});
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[2]->layer, 3);
    // Only the first object covers an area within the cell; the second starts at its edge.
    EXPECT_THAT(ostrel.getObject({.loc = Cell{1, 1}}), ElementsAre(all[0]));
    EXPECT_THAT(ostrel.getObject({.level = 2, .type = "door"}), ElementsAre(all[2]));

    // Without a layer only the first match goes, here the one in layer 2.
    ostrel.removeObject("a");
    EXPECT_THAT(ostrel.getObject(), ElementsAre(all[1], all[2]));
    ostrel.setObjectProperties("a", {.name = "b"});
    EXPECT_THAT(ostrel.getObject({.name = "b"}), ElementsAre(all[1]));

    printed.clear();
    ostrel.removeObject("a", 1);
    EXPECT_THAT(printed, ElementsAre("ERROR: Not an Object Layer.", "ERROR: Object Not Found."));
}

// Taking many away at once leaves what taking each in turn leaves, in the same order, and says the same.
TEST_F(Editing, RemovesManyObjectsAsOneByOne) {
    // Mixes names with and without a layer, since each removal decides what the next one finds.
    // The second \"a\" of layer 2 finds nothing, as the name without a layer took the last one
    // there.
    const std::vector<ObjectName> names{{"a", 2}, {"b", {}}, {"a", {}}, {"a", 3},
                                        {"a", 2}, {"c", 1},  {"b", {}}, {"b", 3}};
    const auto remaining = [&](bool isAtOnce) {
        // Loaded anew for each way, so that both start from the same objects.
        load({.layers = {{},
                         objectLayer(R"([{"name": "b", "x": 1}, {"name": "a", "x": 2}, {"name": "b", "x": 3},
                                         {"name": "a", "x": 4}, {"name": "c", "x": 5}])"),
                         objectLayer(R"([{"name": "a", "x": 6}, {"name": "b", "x": 7}])", R"({"level": 2})")}});
        printed.clear();
        if (isAtOnce) {
            ostrel.removeObjects(names);
        } else {
            for (const ObjectName& one : names)
                ostrel.removeObject(one.name, one.layer);
        }
        std::vector<std::pair<int, double>> left;
        for (const auto& object : ostrel.getObject())
            left.emplace_back(object->layer, object->x);
        return std::pair{left, printed};
    };
    const auto oneByOne = remaining(false);
    EXPECT_THAT(oneByOne.first, ElementsAre(Pair(2, 5)));
    // One message for the missing \"a\", and two for \"c\", which is sought in a tile layer.
    EXPECT_THAT(oneByOne.second, SizeIs(3));
    EXPECT_EQ(remaining(true), oneByOne);
}

TEST_F(Editing, GrowthKeepsEverythingInItsCell) {
    const MapRecord& map = show({.width = 10, .height = 5, .layers = {{"{}", {3}}}});
    ostrel.expandMapBounds({.leftBound = -2, .rightBound = 15, .bottomBound = 2, .pushUp = 1, .pushDown = -4});
    // Bounds that lie inside the map and negative pushes don't shrink it: the bottom stays at 5.
    EXPECT_EQ(map.extent(), (CellRect{-2, 0, 15, 5}));
    EXPECT_EQ(ostrel.getTileAt({1, 1}, 1), 3);
    // Column 0 now belongs to the map and is empty, where it was folded to column 10 before.
    EXPECT_EQ(ostrel.getTileAt({0, 1}, 1), 0);
    EXPECT_TRUE(ostrel.updateTile({-2, 0, 1, 5}));
    EXPECT_NE(ostrel.getTileObj({1, 1}), nullptr);
    // Growth beyond what a map can hold is refused with a Failure.
    EXPECT_THROW(ostrel.expandMapBounds({.pushRight = 2'000'000'000}), Failure);

    ostrel.createLayer(1);
    ostrel.createLayer(3);
    EXPECT_THAT(ostrel.getTileAt({1, 1}), ElementsAre(3, 0, 0));
    EXPECT_EQ(camera(3), camera(1));
    EXPECT_EQ(fillOf(addSprite({}, {.layer = 3})), kWhite);
}

TEST_F(Editing, AppendsAMapAndRenumbersItsTiles) {
    const MapRecord& map = show({.width = 4, .height = 2, .layers = {{"{}", {3}}, objectLayer()}});
    write("wing.json",
          MapText{.width = 2,
                  .height = 2,
                  .layers = {{"{}", {5, 102}}, objectLayer(R"([{"x": 5, "y": 6}])"), {R"({"level": 2})", {7}}},
                  .hasLargeTiles = true}
              .json());
    ostrel.appendMap("wing", Folder::Resource, {4, 1});
    EXPECT_EQ(map.width, 5);
    // A cell that is filled keeps its tile, so the wing's 5 does not replace the 3. Its object
    // layer goes into layer 2, and its level 2 brings a third layer.
    EXPECT_THAT(ostrel.getTileAt({4, 1}), ElementsAre(3, 0, 7));
    EXPECT_THAT(ostrel.getTileAt({5, 1}), ElementsAre(18, 0, 7));
    EXPECT_EQ(ostrel.getTileProperties(18)->text("size"), "large");
    // The wing's second tileset started at 101 and now starts at 17, so 102 becomes 18. Its first
    // tileset is shared and needs no change.
    EXPECT_THAT(map.adjustGID.at("wing.json"), ElementsAre(GidRange{101, 104, -84})) << "only the tileset that moved";
    ostrel.saveMap({}, "grown.json");
    EXPECT_EQ(Ostrel(runtime).loadMap("grown", Folder::Documents).adjustGID, map.adjustGID);
    // The object moves with its map by three columns: 5 + 3 * 24 = 77.
    EXPECT_EQ(ostrel.getObject({.layer = 2}).at(0)->x, 77);

    // Its top layer is of a higher level than the one it aims at, and so gets a layer of its own.
    write("roof.json", MapText{.width = 2, .height = 1, .layers = {{"{}", {0, 9}}, {R"({"level": 2})", {8}}}}.json());
    ostrel.appendMap("roof", Folder::Resource, {4, 1}, 1, true);
    // With the last argument true even the roof's empty tile replaces the 3.
    EXPECT_THAT(ostrel.getTileAt({4, 1}), ElementsAre(0, 0, 7, 8));

    // Appending renumbered and shifted only what went into the other map; the wing loaded by
    // itself has its own numbers.
    const MapRecord& wing = ostrel.loadMap("wing");
    EXPECT_EQ(wing.tileset(2).firstgid, 101);
    EXPECT_EQ(ostrel.getObject().at(0)->x, 5);
}

TEST_F(Editing, NoiseIsSmoothedScaledAndBanded) {
    const MapRecord& map = show({.width = 4, .height = 1, .layers = {{"{}", {1, 0}}}});
    Grid<double> seeds({1, 1, 4, 1});
    NoiseOptions options{.freqX = 0.5, .oct = 1, .noise = seeds, .output = NoiseTarget{}};
    // With no difference between the lowest and the highest value there is nothing to scale by,
    // and the result must still be 0.
    EXPECT_EQ(ostrel.perlinNoise(options).output->get({2, 1}), 0) << "an all-zero seed";

    options.noise->set({1, 1}, 1);
    const Grid<double> output = *ostrel.perlinNoise(options).output;
    // The values are stretched so that the lowest is 0 and the highest 100.
    EXPECT_THAT((std::array{output.get({1, 1}), output.get({2, 1}), output.get({3, 1}), output.get({4, 1})}),
                Pointwise(DoubleNear(1e-9), {0, 0, 50, 100}));

    options.layer = NoiseTarget{
        .layer = 1,
        .perlinLevels = {{.min = 0, .max = 1, .value = 2},
                         {.min = 40, .max = 101, .masks = {{.test = NoiseMask::Test::EmptySpace, .value = 9}}}}};
    options.lighting = NoiseTarget{.scale = 0.5, .offset = 0.25};
    ostrel.perlinNoise(options);
    const Grid<Gid>& world = map.layer(1).world;
    // Cells 1 and 2, at 0, fall into the first band and get 2. Cells 3 and 4, at 50 and 100, fall
    // into the second, whose mask admits only empty cells: the 1 stays and the empty one gets 9.
    EXPECT_THAT((std::array{world.get({1, 1}), world.get({2, 1}), world.get({3, 1}), world.get({4, 1})}),
                ElementsAre(2, 2, 1, 9));
    // The full value counts as 1 for lighting: 1 * 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(ostrel.getTileObj({4, 1})->image->fillColor().g, 0.75);
}

} // namespace
} // namespace dz::ostrel
