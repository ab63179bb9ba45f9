/*
 * Checks how maps are read from JSON and TMX, what is derived from them, how faulty ones are
 * refused, and that a saved map reads back the same. Most tests run on the map fixture, whose
 * refusal() loads a text under a file name and gives back the failure's message, or an empty
 * string when the map loads. Loaded records are cached by name, so a test that reuses a name
 * unloads it, cleans up or forces a fresh read. What the loader prints and reports is collected in
 * printed and reported, which the tests compare with the expected messages. The text readers for
 * JSON and XML and the fuzzing seeds are tested without the fixture.
 */
#include "MapFixture.h"
#include "fuzz/MapTrial.h"
#include "ostrel/map/JsonMap.h"
#include "ostrel/map/JsonValues.h"
#include "ostrel/map/Xml.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"
#include "platform/files/JsonText.h"

#include <nlohmann/json.hpp>

namespace dz::ostrel {
namespace {

using namespace testing;
using Loading = MapFixture;

// Changes the first match only. If the wanted text is missing, find() gives npos and replace()
// throws std::out_of_range, so an edit that no longer fits its map fails the test instead of
// quietly trying the unchanged text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// Gives a map of three cells in one row, so layer data must hold three tiles. The default tileset
// lives in a file of its own, and a test that uses it has to write sets/t.tsx first.
std::string tmx(std::string_view inside, std::string_view tileset = R"(<tileset firstgid="1" source="sets/t.tsx"/>)") {
    return fmt::format(R"(<?xml version="1.0"?><map width="3" height="1" tilewidth="24" tileheight="24">{}{}</map>)",
                       tileset, inside);
}

// The picture's path is relative to the tileset file, so from sets/t.tsx it leads to tiles.png.
// Tile ids count from 0 here: id 1 with a firstgid of 1 is tile 2 of the map. The escaped value
// must come out as a<b.
constexpr std::string_view kTilesetFile = R"(<tileset name="t" tilewidth="24" tileheight="24">
    <image source="../tiles.png" width="96" height="96"/>
    <tile id="1"><properties><property name="track" value='a&lt;b'/></properties><objectgroup/></tile></tileset>)";

// Numbers and switches are given here both as JSON values and as text, and both forms must work.
TEST_F(Loading, DerivesLayersFromTheirProperties) {
    const MapRecord& map = load({.layers = {{R"({"parallax": "0.5", "toggleParallaxCrop": "true"})"},
                                            {R"({"parallax": 2, "scale": 2, "level": "2", "spriteLayer": "false"})"},
                                            {R"({"level": 2, "scale": "nonsense", "width": "50"})", {1, 2, 3, 4, 5}},
                                            objectLayer("[]", R"({"level": 3, "lightRed": "0.2"})")},
                                 .properties = R"({"lightingStyle": "diminish", "lightRate": "0.25"})"});
    // The reference layer is the first with a scale and a parallax of 1. Layer 1 has a parallax of
    // 0.5 and layer 2 a scale of 2; layer 3 qualifies because its unreadable scale counts as 1.
    EXPECT_THAT(printed, IsSupersetOf({"test.json loaded", "Levels: 3", "Reference Layer: 3"}));
    // A layer's parallax is divided by its scale: 2 / 2 = 1.
    EXPECT_EQ(map.layer(2).parallaxX, 1);
    EXPECT_EQ(ostrel.getLayerObj(2)->xScale, 2);
    // Layer 2 is found although its spriteLayer property reads "false". Level 3 has just an object
    // layer, so it has no sprite layer.
    EXPECT_EQ(ostrel.getSpriteLayer(2), 2);
    EXPECT_EQ(ostrel.getSpriteLayer(3), std::nullopt);
    EXPECT_EQ(ostrel.getObjectLayer(3), 4);
    // Diminishing light loses the lightRate for each level below the top one: layer 1 is two
    // levels down, so 1 - 2 * 0.25 = 0.5. Layer 4 is on the top level and keeps full light, except
    // for the red that its own property sets.
    EXPECT_EQ(map.layer(1).light, (Color{0.5, 0.5, 0.5}));
    EXPECT_EQ(map.layer(4).light, (Color{0.2, 1, 1}));
    // The map is 40 columns wide and this layer 50, so column 43 shows column 43 - 40 = 3.
    EXPECT_EQ(ostrel.getTileAt({43, 1}, 3), 3) << "a wider layer repeats the map";

    // Cropping multiplies the width by the parallax: 40 * 0.5 = 20. Cropping the already cropped
    // record on the second load would give 10.
    EXPECT_EQ(map.layer(1).width, 20);
    EXPECT_EQ(ostrel.loadMap("test").layer(1).width, 20) << "a reload crops from the file's size";
}

TEST_F(Loading, ReplacingPropertiesMovesTheReferenceLayerAndResetsLight) {
    const MapRecord& map = show({.layers = {{}, {R"({"lightRed": 0.5})"}}});
    EXPECT_EQ(map.layer(2).light.r, 0.5);
    // The new scale of 2 halves the parallax and disqualifies layer 1 as the reference layer, so
    // layer 2 takes over.
    ostrel.setLayerProperties(1, {{"parallax", 1.0}, {"scale", "2"}});
    EXPECT_EQ(map.layer(1).parallaxY, 0.5);
    EXPECT_EQ(ostrel.getLayerProperties(), &map.layer(2).properties);
    // A layer number that the map does not have falls back to the reference layer, as leaving the
    // number out does.
    EXPECT_EQ(ostrel.getLayerProperties(99), &map.layer(2).properties);
    // Setting the properties of layer 1 resets the light of layer 2 as well, even though layer 2
    // still has its lightRed of 0.5.
    EXPECT_EQ(map.layer(2).light, kWhite);
}

TEST_F(Loading, TheCachedRecordIsTheLiveMap) {
    load();
    ostrel.updateTile({2, 2, 1, 7});
    // With false the map is put away but its record stays cached, together with the edit made
    // above; true drops the records too, so the next load has to read the file.
    ostrel.cleanup(false);
    ostrel.loadMap("test.json");
    EXPECT_EQ(ostrel.getTileAt({2, 2}, 1), 7);

    ostrel.cleanup(true);
    EXPECT_THAT(ostrel.getLoadedMaps(), IsEmpty());
    ostrel.preloadMap("test");
    // The file is spoiled after the preload, so the load below can succeed only from the cached
    // record. It also shows that "test" and "test.json" name the same record, and that the edited
    // tile 7 is gone.
    write("test.json", "no longer a map");
    ostrel.loadMap("test");
    EXPECT_EQ(ostrel.getTileAt({2, 2}, 1), 1);
}

// A map is on show with a sprite in it before the faulty loads begin, so that the checks at the
// end can tell whether any of them disturbed it.
TEST_F(Loading, AFaultyMapIsNamedAndChangesNothing) {
    show();
    const Handle<MapSprite> sprite = addSprite({50, 50});
    // Two cells in one row, so the data reads [1,1] and each case below can spoil one detail of a
    // map that would otherwise load.
    const std::string good = MapText{.width = 2, .height = 1}.json();
    // Builds a list of count empty objects; the first is there from the start, so count must be at
    // least 1.
    const auto objects = [](int count) {
        std::string list = "[{}";
        for (int object = 1; object < count; ++object)
            list += ",{}";
        return objectLayer(list + "]");
    };
    // Each text is paired with a part of the message it must cause; layers, tilesets and data are
    // counted from 1 in messages. The object limit holds for the whole map and not for one layer:
    // 10000 + 6385 = 16385, one more than allowed. The tileset's picture of 96 x 96 holds 4 * 4 =
    // 16 tiles, hence a last tile of 16. The UTF-16 case is recognised by its first two bytes
    // alone, as the rest is plain text.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"", "it is empty"},
        {good.substr(0, 40), "it is cut short after 40 bytes"},
        {replaced(good, "\"width\"", "\"width\" 2"),
         "it is not valid JSON at line 1, column 10: a colon belongs after the name \"width\" at line 1, column 2"},
        {std::string(100000, '['), "it nests lists and objects more than 32 deep"},
        {replaced(good, "[1,1]", "[1]"), "layers[1].data has 1 tile, but the map has 2 cells"},
        {MapText{.layers = {{}, objects(10000), objects(6385)}}.json(),
         "layers[3].objects give the map more than 16384 objects"},
        {replaced(good, "[1,1]", "[1,-1]"), "layers[1].data"},
        // A tile past the tilesets', which would be cut from beyond the end of the last one's picture.
        {replaced(good, "[1,1]", "[1,99999]"),
         "layers[1].data[2] is the tile 99999, which no tileset holds (the last ends at 16); draw the cell with a tile "
         "of the map's tilesets, or erase it"},
        {replaced(good, "[1,1]", "[4294967295,1]"), "layers[1].data[1] is the tile 4294967295, which no tileset holds"},
        {replaced(good, R"("width": 2)", R"("width": 0)"), "width"},
        {replaced(good, R"("width": 2)", R"("width": 2, "width": 3)"), "the name \"width\" is given twice at the top"},
        {"\xFF\xFE" + good, "it is in UTF-16: save it as UTF-8"},
        {replaced(good, R"("height": 1)", R"("height": 1e9)"), "height"},
        {replaced(good, R"("properties": {})", R"("properties": [{"name": "wrap"}])"),
         "properties is in the editor's list"},
        {replaced(good, "tiles.png", "../tiles.png"), "tilesets[1].image"},
        {replaced(good, R"("properties": {})", R"("properties": {"defaultNormalMap": "/a.png"})"), "defaultNormalMap"},
        {replaced(good, R"("firstgid": 1,)", ""), "tilesets[1].firstgid"},
    };
    // Every message starts with the file's name, so that a player or mapper can tell which of
    // several maps is at fault.
    for (const auto& [text, culprit] : cases)
        EXPECT_THAT(refusal("bad.json", text), AllOf(StartsWith("bad.json: "), HasSubstr(culprit)));
    EXPECT_THROW(ostrel.loadMap("absent", Folder::Resource, true), Failure);
    // The file bad.json still holds the last faulty text. A preload reports the failure and goes
    // on, where a load throws; the single entry in reported shows that the refused loads above
    // added none.
    ostrel.preloadMap("bad");
    EXPECT_THAT(reported, ElementsAre(HasSubstr("bad.json")));

    // None of the refused maps entered the cache, the sprite is still alive, and the picture is
    // unchanged: a map must be fully checked before the current one is replaced.
    EXPECT_THAT(ostrel.getLoadedMaps(), ElementsAre("test.json"));
    EXPECT_TRUE(sprite);
    EXPECT_EQ(pixelAt({100, 100}), colorOfTile(1));
}

// The editor saved each of these from one small map, in the form that this reader takes and with each choice that it
// does not; a refusal names the choice to make instead.
TEST_F(Loading, AMapFromTheEditorLoadsOrSaysWhichChoiceToMake) {
    // A file that is missing gives an empty text, which the loader refuses, so the comparison
    // fails with a message instead of the test crashing.
    const auto saved = [](const std::string& name) {
        return readFileIfPresent(sourcePath("tests/ostrel/editor/" + name)).value_or("");
    };
    // Asserted rather than expected, since the lines below reach into the loaded map and its first
    // object.
    ASSERT_EQ(refusal("json1.json", saved("json1.json")), "");
    EXPECT_EQ(ostrel.getTileAt({2, 1}, 1), 2);
    EXPECT_EQ(ostrel.getTileProperties(2)->text("track"), "across");
    EXPECT_EQ(ostrel.getObject().at(0)->properties.text("subType"), "floor");

    const std::string editorsForm = "is in the editor's list form; export the map as \"JSON map files [Tiled 1.1]\", "
                                    "which Edit > Preferences > Plugins offers once libjson1.so is ticked";
    const std::string csv = "; choose the CSV layer format (Map > Map Properties..., Tile Layer Format)";
    const std::string apart = ", a tileset saved apart; embed it with Embed Tileset under the Tilesets view";
    // Layers, objects and tilesets are counted from 1 in these messages, but a tile under tiles
    // goes by the editor's own id, which starts at 0. The shared endings above keep the advice the
    // same for each case of a kind.
    const std::pair<std::string, std::string> cases[] = {
        {"own-form.json", "properties " + editorsForm},
        {"base64.json", "layers[1].data is in base64" + csv},
        {"base64-zlib.json", "layers[1].data is in base64 with zlib" + csv},
        {"base64-gzip.json", "layers[1].data is in base64 with gzip" + csv},
        {"base64-zstd.json", "layers[1].data is in base64 with zstd" + csv},
        {"infinite.json", "infinite is ticked; untick Infinite in Map > Map Properties..."},
        {"tileset-tsx.json", "tilesets[1].source is \"small.tsx\"" + apart},
        {"tileset-json.json", "tilesets[1].source is \"small-set.json\"" + apart},
        {"hexagonal.json", "orientation is hexagonal; choose Orthogonal in Map > Map Properties..."},
        {"offset.json",
         "layers[1].offsetx is 12; the game draws the layer \"ground\" in its cells: set its Offset to 0, 0 in its "
         "Properties and move its tiles or objects instead"},
        {"opacity.json",
         "layers[1].opacity is 0.5; the game draws the layer \"ground\" whole: set its Opacity to 1 in its "
         "Properties"},
        {"parallax.json",
         "layers[1].parallaxx is 0.5; the game scrolls the layer \"ground\" with the map: set its Parallax "
         "Factor to 1, 1 in its Properties"},
        {"tint.json",
         "layers[1].tintcolor is \"#ff8000\"; the game draws the layer \"ground\" in its own colours: clear its Tint "
         "Color in its Properties"},
        {"hidden.json", "layers[1].visible is false: the editor hides the layer \"ground\", which the game shows; show "
                        "it with its eye in the Layers view, or delete it"},
        {"hidden-object.json", "layers[2].objects[1].visible is false: the editor hides the object \"floor\", which "
                               "the game plays; show it with its eye in the Objects view, or delete it"},
        {"text.json", "layers[2].objects[1].text makes the object \"floor\" a text, which the game does not draw; "
                      "delete it, or draw a rectangle (Insert Rectangle) in its place"},
        {"background.json", "backgroundcolor is \"#102030\"; the level shows its backdrop behind the map: clear the "
                            "Background Color in Map > Map Properties..."},
        {"tile-offset.json", "tilesets[1].tileoffset is 2, -3; the game draws a tile in its cell: set the tileset's "
                             "Drawing Offset to 0, 0 in its Properties"},
        {"transparent.json", "tilesets[1].transparentcolor is \"#ffffff\"; the game shows a picture's own "
                             "transparency: clear the tileset's Transparent Color in its Properties, and make that "
                             "colour transparent in the picture"},
        {"animation.json", "tilesets[1].tiles.1.animation is an animation of the editor's, which the game does not "
                           "play; clear it in the Tile Animation Editor, and give the tile the properties animFrames, "
                           "animFrameSelect and animDelay instead"},
    };
    // The whole message is compared, not a part of it, because the advice to the mapper is what
    // this test protects.
    for (const auto& [name, message] : cases)
        EXPECT_EQ(refusal(name, saved(name)), name + ": " + message);
    // The map's own property list is found first and would hide the one of the tileset's tiles, so
    // it is cut out to let the reader get that far.
    EXPECT_EQ(refusal("tiles.json",
                      replaced(saved("own-form.json"),
                               R"("properties":[{"name":"lightingStyle","type":"string","value":"none"}],)", "")),
              "tiles.json: tilesets[1].tiles " + editorsForm);
    EXPECT_EQ(refusal("template.json",
                      replaced(saved("json1.json"), R"("id":1,"name":"floor")", R"("id":1,"template":"floor.tx")")),
              "template.json: layers[2].objects[1].template is \"floor.tx\", a template; tick Detach templates in "
              "Edit > Preferences..., General, and export again");
    // An empty group is slipped in before the object layer, which makes it layer 2.
    EXPECT_EQ(
        refusal("group.json",
                replaced(saved("json1.json"), R"({"draworder":"topdown","id":2,)",
                         R"({"id":3,"layers":[],"name":"Group 1","type":"group"},{"draworder":"topdown","id":2,)")),
        "group.json: layers[2] is a group of layers; take them out of it with Layer > Group > Ungroup Layers");

    // A slip in a key or a value names the key, with what to write.
    const std::pair<std::pair<std::string_view, std::string_view>, std::string> slips[] = {
        {{R"("opacity":1,"properties":{"level":"1"})", R"("opactiy":1,"properties":{"level":"1"})"},
         "layers[1].opactiy is no key of a layer; write opacity"},
        {{R"("name":"ground")", R"("name":"ground","loop":true)"}, "layers[1].loop is no key of a layer; take it out"},
        {{R"("name":"ground")", R"("name":5)"}, "layers[1].name is the number 5; write a text in quotes"},
        {{R"("tilewidth":24,"type":"map")", R"("tilewidth":null,"type":"map")"},
         "tilewidth is null; write a number or take the key out"},
        {{R"("properties":{"subType":"floor"})", R"("properties":{"subType":null})"},
         "layers[2].objects[1].properties.subType is null; write its value or take the property out"},
        {{R"("rotation":0)", R"("rotation":null)"},
         "layers[2].objects[1].rotation is null; write a number or take the key out"},
        {{R"("imagewidth":96)", R"("imagewidth":"96")"}, "tilesets[1].imagewidth is the text \"96\"; write a number"},
        {{R"("rotation":0)", R"("rotation":[0])"}, "layers[2].objects[1].rotation is a list; write a number"},
        {{R"("visible":true,"width":72)", R"("visible":"true","width":72)"},
         "layers[2].objects[1].visible is the text \"true\"; write true or false"},
        {{R"("rotation":0)", R"("polygon":[{"x":0,"y":0,"z":1}],"rotation":0)"},
         "layers[2].objects[1].polygon[1].z is no key of a point; take it out"},
        {{R"("type":"tilelayer")", R"("type":"tile layer")"},
         "layers[1].type is \"tile layer\"; write tilelayer, objectgroup or imagelayer"},
        {{R"("orientation":"orthogonal")", R"("orientation":"orthographic")"},
         "orientation is \"orthographic\"; write orthogonal"},
    };
    // Each edit is made to the one map that loads, so the slip is its only fault and must be the
    // one named.
    for (const auto& [edit, message] : slips)
        EXPECT_EQ(refusal("slip.json", replaced(saved("json1.json"), edit.first, edit.second)),
                  "slip.json: " + message);
}

// A tile that the editor flipped is drawn flipped, and a point stays a point.
TEST_F(Loading, FlipsAndPointsFromTheEditorAreKept) {
    const auto saved = [](const std::string& name) {
        return readFileIfPresent(sourcePath("tests/ostrel/editor/" + name)).value_or("");
    };
    // With this on, the flip flags in a tile's number are split off into flipRotation, and the
    // tile that remains is an ordinary one.
    ostrel.enableTileFlipAndRotation();
    ASSERT_EQ(refusal("flipped.json", saved("flipped.json")), "");
    const LayerRecord& ground = ostrel.getMap()->layer(1);
    // The code is a sum: 4 mirrors left to right, 2 top to bottom, and 1 swaps the axes. So 6 is
    // both mirrors, and 5 and 3 are quarter turns one way and the other.
    const std::pair<Cell, FlipCode> flips[] = {{{1, 1}, 4}, {{2, 1}, 2}, {{3, 1}, 1},
                                               {{1, 2}, 6}, {{2, 2}, 5}, {{3, 2}, 3}};
    for (const auto& [cell, code] : flips) {
        EXPECT_EQ(ground.flipRotation.get(cell), code);
        // A flag left in the number would make it at least 2 to the power of 29, far above 2.
        EXPECT_LE(ostrel.getTileAt(cell, 1).value_or(0), 2);
    }
    // The middle of three by two cells of 24, which brings the two tiles looked at below into
    // view; tile objects are dereferenced here without a check.
    ostrel.setCamera({.levelPosX = 36, .levelPosY = 24});
    const Image& across = *ostrel.getTileObj({1, 1})->image;
    // Code 4 becomes a negative horizontal scale, whereas code 5 below becomes a rotation of 90
    // degrees with both scales left at 1.
    EXPECT_EQ(std::tuple(across.xScale, across.yScale, across.rotation), std::tuple(-1, 1, 0));
    const Image& turned = *ostrel.getTileObj({2, 2})->image;
    EXPECT_EQ(std::tuple(turned.xScale, turned.yScale, turned.rotation), std::tuple(1, 1, 90));

    ASSERT_EQ(refusal("point.json", saved("point.json")), "");
    EXPECT_EQ(ostrel.getObject().at(0)->outline, ObjectRecord::Outline::Point);
    // A point must also be written out as one, or it would change its kind when the map is saved
    // and loaded.
    EXPECT_THAT(writeJsonMap(*ostrel.getMap()), HasSubstr(R"("point":true)"));
}

TEST_F(Loading, ATilesetPictureThatCannotServeTheTilesShownIsReportedAsDamage) {
    write("corner.png", "");
    // Exactly one tile of 24 x 24, so it can serve tile 1 and no other.
    codec.savePng({24, 24, std::vector(24 * 24, colorOfTile(1))}, files.locate(Folder::Resource, "corner.png"));
    write("narrow.png", "");
    // Half the declared width and the full height: two tiles a row in four rows.
    codec.savePng({48, 96, std::vector(48 * 96, colorOfTile(1))}, files.locate(Folder::Resource, "narrow.png"));
    write("junk.png", "junk");
    const auto mapOf = [](std::string_view picture, const MapText& map) {
        return replaced(map.json(), "tiles.png", picture);
    };
    // A null message means that the map must draw without a report. The size needed follows from
    // the tiles shown: tile 16 is the fourth of the fourth row, so 4 * 24 = 96 each way, and the
    // animation's tile 6 is the second of the second row, so 48 each way. Tiles 1 and 2 lie in the
    // same place whether a row holds two or four. Tile 5 does not, so it is refused although its
    // old place would still fit into the narrow picture.
    const std::vector<std::pair<std::string, const char*>> cases{
        // The tileset declares a picture of 96 x 96, but this map shows its first tile alone.
        {mapOf("corner.png", {}), nullptr},
        {mapOf("corner.png", {.layers = {{"{}", {1, 16}}}}),
         "the tileset image corner.png is 24 x 24, too small for the tiles that the map shows (96 x 96); give back "
         "the picture of 96 x 96 that the tileset \"small\" gives"},
        {mapOf("corner.png", {.tileproperties = R"({"0": {"animFrames": [1, 6], "animFrameSelect": "absolute"}})"}),
         "corner.png is 24 x 24, too small for the tiles that the map shows (48 x 48)"},
        {mapOf("junk.png", {}), "junk.png: it is not a PNG picture"},
        // Tiles marked `noDraw`, by themselves or by their layer, are not shown.
        {mapOf("corner.png", {.layers = {{"{}", {1, 16}}}, .tileproperties = R"({"15": {"noDraw": true}})"}), nullptr},
        {mapOf("corner.png", {.layers = {{"{}", {1}}, {R"({"noDraw": true})", {16}}}}), nullptr},
        // Two tiles a row, where the tileset says four: the editor cuts the fifth tile from the third row.
        {mapOf("narrow.png", {.layers = {{"{}", {1, 2}}}}), nullptr},
        {mapOf("narrow.png", {.layers = {{"{}", {1, 5}}}}),
         "the tileset image narrow.png is 48 x 96, but the tileset \"small\" gives 96 x 96, so the editor cuts its "
         "tiles from other places; open the map in the editor, let it adjust the tile references, and export it "
         "again, or give back the picture of 96 x 96"},
    };
    Textures& textures = runtime.display().textures();
    for (const auto& [text, problem] : cases) {
        // Reports add up over the rounds, and each round compares the complete list.
        reported.clear();
        write("test.json", text);
        // Every round uses the same name, so the last argument is needed to have the file read
        // again; from the cache, each round would see the first map.
        ostrel.loadMap("test", Folder::Resource, true);
        ostrel.setCamera({.levelPosX = 130, .levelPosY = 70});
        if (problem == nullptr) {
            EXPECT_EQ(pixelAt({12, 12}), colorOfTile(1));
            EXPECT_THAT(reported, IsEmpty());
            EXPECT_EQ(textures.takeDamage(), std::nullopt);
            continue;
        }
        // Opaque black: the damaged tileset's tiles are not drawn, but the load itself goes
        // through.
        EXPECT_EQ(pixelAt({12, 12}), 0xFF000000U) << problem;
        const auto named = AllOf(StartsWith("test.json: "), HasSubstr(problem));
        EXPECT_THAT(reported, ElementsAre(named));
        // The same message is reported and kept by the textures. Taking it also clears it, which
        // the later cases without damage rely on.
        EXPECT_THAT(textures.takeDamage(), Optional(named));
    }
}

TEST_F(Loading, LooksForAMissingImageBesideTheMapsName) {
    // The map is in a folder without a tiles.png, so the picture is found only by looking in the
    // resource directory itself.
    write("maps/cave.json", MapText{}.json());
    write("maps/far.json", replaced(MapText{}.json(), "tiles.png", "lost.png"));
    ostrel.loadMap("maps/cave");
    EXPECT_THAT(printed, Contains("Found tiles.png in resource directory."));
    ostrel.loadMap("maps/far");
    ostrel.setCamera({});
    // For a picture that is nowhere, folders named after the map and after the picture are tried
    // before giving up. The map still loads, but its cells have no tile objects.
    EXPECT_THAT(printed,
                IsSupersetOf({"Checking far folder...", "Checking lost folder...", "Could not find lost.png"}));
    EXPECT_EQ(ostrel.getTileObj({1, 1}), nullptr);

    write("more.tsx", kTilesetFile);
    // A picture given later under the tileset's name brings the missing tiles back after a
    // refresh, and the tileset file adds its tile properties.
    ostrel.loadTileSet("small", "tiles.png", "more.tsx");
    ostrel.refresh();
    EXPECT_EQ(pixelAt({5, 5}), colorOfTile(1));
    EXPECT_TRUE(ostrel.getTileProperties(2)->has("track"));
}

TEST_F(Loading, ReadsEveryFormOfTmxData) {
    write("sets/t.tsx", kTilesetFile);
    ostrel.enableTileFlipAndRotation();
    // The same three cells in each form: tile 2, an empty cell, and tile 3 mirrored. 2147483651 is
    // 2 to the power of 31 plus 3, so the top bit becomes flip code 4 and tile 3 is left. Blanks
    // and line breaks within the data must not matter, and a tile element without a gid is an
    // empty cell.
    for (const char* data : {R"(<data encoding="csv">2, 0,
                                2147483651</data>)",
                             R"(<data encoding="base64"> AgAAAAAAAAADAACA </data>)",
                             R"(<data><tile gid="2"/><tile/><tile gid="2147483651"/></data>)"}) {
        // The name is the same each round, and a record kept from the round before could stand in
        // for the form to be tested.
        ostrel.unloadMap("a.tmx");
        ASSERT_EQ(refusal("a.tmx", tmx(fmt::format(R"(<layer>{}</layer><objectgroup>
            <object id="4" x="1.5"><polygon points="0,0 4,-2 4,4"/></object></objectgroup>)",
                                                   data))),
                  "");
        // Without a layer number there is one entry for each layer, and the object layer counts as
        // 0.
        EXPECT_THAT(ostrel.getTileAt({1, 1}), ElementsAre(2, 0));
        EXPECT_EQ(ostrel.getTileAt({2, 1}, 1), 0);
        EXPECT_EQ(ostrel.getTileAt({3, 1}, 1), 3);
        EXPECT_EQ(ostrel.getMap()->layer(1).flipRotation.get({3, 1}), 4);
    }
    EXPECT_EQ(ostrel.getTileProperties(2)->text("track"), "a<b");
    // Points stay relative to their object: its x of 1.5 is not added to them.
    EXPECT_THAT(ostrel.getObject().at(0)->points, ElementsAre(Vec2{0, 0}, Vec2{4, -2}, Vec2{4, 4}));

    const std::string direct = writeJsonMap(*ostrel.getMap());
    ostrel.unloadMap("a.tmx");
    ostrel.preloadMap("a.tmx");
    // Comparing the complete written text covers the fields that no line above checks, and shows
    // that a preloaded map equals one loaded directly.
    EXPECT_EQ(writeJsonMap(ostrel.loadMap("a.tmx")), direct);
}

TEST_F(Loading, RefusesFaultyTmx) {
    // The tileset has to be in place, or the cases that pass through tmx() would fail over the
    // missing file and not over the fault under test.
    write("sets/t.tsx", kTilesetFile);
    // The UTF-16 text is given its length of 12, since it contains zero bytes at which a plain
    // literal would end. The layers with a wrong attribute carry valid data for three cells, so
    // that the attribute is their only fault.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"</map>", "XmlParser: nothing to close with map"},
        {tmx("<layer><data></layer>"), "XmlParser: trying to close data with layer"},
        {"<map>", "XmlParser: unclosed map"},
        {std::string("\xFF\xFE<\0m\0a\0p\0>\0", 12), "XmlParser: it is in UTF-16: save it as UTF-8"},
        {tmx("<properties><property name=\"title\" value=\"CAF\xC9\"/></properties>"),
         "XmlParser: it is not UTF-8 at line 1"},
        {tmx(R"(<layer><data encoding="base64" compression="zlib">AA</data></layer>)"), "compression is not supported"},
        {tmx(R"(<layer><data encoding="csv">1,x,3</data></layer>)"), "layers[1].data"},
        {tmx("<objectgroup/>", R"(<tileset firstgid="1" source="../t.tsx"/>)"), "tilesets[1].source"},
        {tmx(R"(<group name="Group 1"><objectgroup/></group>)"),
         "group is a group of layers; take them out of it with Layer > Group > Ungroup Layers"},
        {tmx(R"(<layer opactiy="0.5"><data encoding="csv">1,2,3</data></layer>)"),
         "layers[1].opactiy is no attribute of a layer; write opacity"},
        {tmx(R"(<layer visible="0"><data encoding="csv">1,2,3</data></layer>)"), "layers[1].visible is false"},
        {tmx(R"(<layer opacity="half"><data encoding="csv">1,2,3</data></layer>)"),
         "layers[1].opacity must be a number"},
        {tmx(R"(<objectgroup><object id="1" x="2"><text>note</text></object></objectgroup>)"),
         "layers[1].objects[1].text makes the object a text"},
    };
    for (const auto& [text, culprit] : cases)
        EXPECT_THAT(refusal("bad.tmx", text), HasSubstr(culprit));
    EXPECT_THAT(ostrel.getLoadedMaps(), IsEmpty());
}

// A map's text is read quickly where it is plain, and otherwise by the general reader, to the same values and with the
// same refusals: whole numbers stay whole, and only the general reader names a slip.
TEST(JsonMapText, ReadsAsTheGeneralReaderDoes) {
    // Covers the places where two readers may part: numbers beyond the 64-bit range, exponents,
    // escapes, empty lists and objects, and nesting that is still within the limit.
    for (const std::string text : {
             R"({"a": [0, -0, 7, -12, 123456789012345678, 1.5, -0.25, 1e3, 2E-2, 1.0], "b": {"c": [], "d": {}}})",
             R"( {"t": true, "f": false, "n": null, "s": "x\"y\\z\/", "e": ""} )",
             R"({"big": 12345678901234567890, "bigger": -123456789012345678901})",
             R"({"u": "\u00e9t\u00e9", "tab": "a\tb", "sign": "été"})",
             R"({"deep": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         }) {
        const nlohmann::json general = parseJson(text);
        const nlohmann::json quick = parseJsonObject(text);
        // Both comparisons are needed: nlohmann's equality treats 1 and 1.0 as the same, while the
        // written text shows whether a whole number became a fraction.
        EXPECT_EQ(quick.dump(), general.dump()) << text;
        EXPECT_EQ(quick, general) << text;
    }
    for (const std::string text : {
             R"({"a": 1,, "b": 2})",
             R"({"a": 01})",
             R"({"a": 1.})",
             R"({"a": "b", "a": "c"})",
             R"({"a": [1, 2})",
             R"({"a": tru})",
             R"({"a": 1} x)",
             R"([1, 2])",
             "{\"a\": \"line\nbreak\"}",
             R"({"deep": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         }) {
        // The general reader's message is the expected one. It accepts a list at the top, which a
        // map cannot be, so that message is supplied here. If it accepted an object, general would
        // stay empty and the comparison below would fail.
        std::string general;
        try {
            const nlohmann::json value = parseJson(text);
            if (!value.is_object()) general = "it is not a JSON object";
        } catch (const Failure& failure) {
            general = failure.what();
        }
        try {
            parseJsonObject(text);
            // Recorded without ending the test, so the remaining texts are tried as well.
            ADD_FAILURE() << text;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.what(), general) << text;
        }
    }
}

TEST(Xml, EscapesAndAttributes) {
    // The result is not decoded a second time, so an escaped ampersand followed by lt; stays as
    // text. A lone ampersand and an unknown name are kept as they are.
    EXPECT_EQ(fromXmlString("&#x41;&#65;&amp;lt; & &what;"), "AA&lt; & &what;");
    // Line breaks and bytes beyond ASCII are written as numbers, and the apostrophe is left alone.
    EXPECT_EQ(toXmlString("<\"a\"&'\n\xE9"), "&lt;&quot;a&quot;&amp;'&#xA;&#xE9;");
    // Either kind of quote may enclose a value and the other may stand inside it. An empty value
    // is kept, and the name with a hyphen does not appear in the result.
    EXPECT_EQ(parseArgs(R"( a='x="1"' b-c="2" d="" )"), (Properties{{"a", "x=\"1\""}, {"d", ""}}));
}

TEST_F(Loading, ASavedMapLoadsAsItWas) {
    // The picture is put beside the map, so it is found as maps/tiles.png and must be saved under
    // that path.
    write("maps/tiles.png", files.read(Folder::Resource, "tiles.png"));
    write("maps/iso.json",
          MapText{
              .width = 4, .height = 4, .layers = {{}, objectLayer(R"([{"name": "a", "x": 10}])")}, .isIsometric = true}
              .json());
    ostrel.loadMap("maps/iso");
    // Columns count from 1, so two more on the left are 0 and -1, and the tile set below is in the
    // outermost new one.
    ostrel.expandMapBounds({.pushLeft = 2});
    ostrel.updateTile({-1, 3, 1, 9});
    ostrel.saveMap();

    // A second instance has a cache of its own and therefore has to read the saved file, where the
    // first would hand back its live record.
    Ostrel other(runtime);
    const MapRecord& map = other.loadMap("maps/iso", Folder::Documents);
    EXPECT_EQ(other.getTileAt({-1, 3}, 1), 9);
    // Loading an isometric map doubles an object's x, 10 to 20. Saving has to undo this, or every
    // round of saving and loading would double it again, to 40 here.
    EXPECT_EQ(other.getObject().at(0)->x, 20) << "doubled once";
    EXPECT_EQ(map.isoRatio, 2);
    EXPECT_EQ(map.tileset(1).image, "maps/tiles.png");
    EXPECT_EQ(writeJsonMap(map), writeJsonMap(*ostrel.getMap()));

    // A path that leads out of the folder is refused, and so is a map that was never loaded.
    EXPECT_THROW(ostrel.saveMap({}, "../outside.json"), Failure);
    EXPECT_THROW(ostrel.saveMap("never-loaded.json"), Failure);
}

TEST_F(Loading, WithoutAMapNothingHappens) {
    // The first round runs before any map has been shown, the second after the map was destroyed
    // together with its parent group. Calls must do nothing in both states: the sprite stays at 5,
    // a tile change returns false, and a tile lookup has no value.
    for (int round = 0; round < 2; ++round) {
        MapSprite& sprite = addSprite({5, 5});
        ostrel.moveSpriteTo(sprite, {.levelPosX = 50});
        ostrel.setCamera({});
        ostrel.refresh();
        frames();
        EXPECT_EQ(sprite.node.x, 5);
        EXPECT_FALSE(ostrel.updateTile({1, 1, 1}));
        EXPECT_EQ(ostrel.getTileAt({1, 1}, 1), std::nullopt);

        // The second time round, the map has gone with the scene that it was put into.
        show();
        Group& scene = runtime.stage().add<Group>();
        ostrel.setParentGroup(scene);
        scene.destroy();
        step();
    }
}

// The seeds must load, or the fuzzers would start from nothing; the rest is what they have found.
TEST(MapFuzzing, SeedsAndFindingsDoNoHarm) {
    // One trial serves all files, so whatever one map leaves behind is there when the next is
    // loaded.
    MapTrial trial;
    for (const std::string form : {"json", "tmx"}) {
        // The form is both the folder's name and the file's ending. A missing folder makes the
        // iterator throw, so the test cannot pass by finding nothing.
        for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tests/fuzz/" + form))) {
            const bool hasLoaded = trial.run("map." + form, *readFileIfPresent(entry.path()));
            // Only files whose names start with "seed" have to load; the others may be refused, as
            // long as the run survives them.
            EXPECT_TRUE(hasLoaded || !entry.path().filename().string().starts_with("seed")) << entry.path();
        }
    }
}

} // namespace
} // namespace dz::ostrel
