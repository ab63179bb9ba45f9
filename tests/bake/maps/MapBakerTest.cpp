/*
 * Bakes small levels written as text and checks the resulting map, or the message of the error
 * that a faulty level raises. Tests of good maps read the JSON through `BakedMap`; tests of whole
 * levels and of the tables of kinds write their sources into a temporary folder first. Positions
 * in a source are mostly in tiles of 24 pixels, while the objects of the map are in pixels, so
 * expected boxes are multiples of 24 unless an object is centred, sized in fractions or placed by
 * pixel.
 */
#include "maps/MapBaker.h"

#include "common/SourceFile.h"
#include "maps/Kinds.h"
#include "platform/files/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dz::bake {
namespace {

using Json = nlohmann::json;
using Box = std::array<double, 4>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A map baked from source text, with lookups for tiles and objects. Layers are numbered from 1,
// tiles from 0.
struct BakedMap {
    explicit BakedMap(std::string_view source) : json(Json::parse(bakeMap(source))) {}

    int gid(int layer, int x, int y) const {
        // The tiles are stored row by row: in a map 5 wide, the tile at 3,2 has the index 2 * 5 +
        // 3 = 13.
        return json["layers"][layer - 1]["data"][y * json["width"].get<int>() + x];
    }

    std::string tileProperty(int layer, int x, int y, const char* key) const {
        std::string value;
        for (const Json& tileset : json["tilesets"]) {
            const int id = gid(layer, x, y) - tileset["firstgid"].get<int>();
            // A tile belongs to the last tileset whose first id is not above its own, so each
            // later match overwrites the value, even with an empty one. With first ids 1 and 101,
            // the tile 105 is number 104 in the first and 4 in the second, and the second counts.
            // This needs the tilesets in rising order of their first ids.
            if (id >= 0) value = tileset.value(Json::json_pointer("/tileproperties") / std::to_string(id) / key, "");
        }
        return value;
    }

    std::vector<Json> objects(std::string_view subType) const {
        std::vector<Json> found;
        for (const Json& layer : json["layers"]) {
            for (const Json& object : layer.value("objects", Json::array())) {
                // An object without a subType reads as an empty one, so asking for "" finds the
                // plain walls. Each object must have `properties`, as the index on a const value
                // does not add them.
                if (object["properties"].value("subType", "") == subType) found.push_back(object);
            }
        }
        return found;
    }

    std::vector<Box> boxes(std::string_view subType) const {
        std::vector<Box> found;
        for (const Json& object : objects(subType))
            found.push_back({object["x"], object["y"], object["width"], object["height"]});
        return found;
    }

    Json json;
};

TEST(MapBaker, ContinuesABackWallBehindLettersButNotBeyondItsGrid) {
    const BakedMap map("grid 2,2\n:o:\n###\nend");
    // The grid starts at 2,2, so its letter o is at 3,2 and has the wall behind it. The next two
    // tiles lie just above the grid and just left of it.
    EXPECT_NE(map.gid(1, 3, 2), 0);
    EXPECT_EQ(map.gid(1, 2, 1), 0);
    EXPECT_EQ(map.gid(1, 1, 2), 0);
}

TEST(MapBaker, MergesSolidsIntoSeamlessFloorsAcrossGrids) {
    const BakedMap map(R"(
        grid
        ...
        .#=
        ###
        end
        grid
        ..
        X.
        ##
        end)");
    // The second grid names no position and continues to the right of the first, at column 3. Its
    // X therefore joins the two solids of row 1 into 3 * 24 = 72 pixels, and the bottom rows join
    // into 5 * 24 = 120.
    EXPECT_THAT(map.boxes(""), ElementsAre(Box{24, 24, 72, 24}, Box{0, 48, 120, 24}));
    for (const Json& wall : map.objects(""))
        EXPECT_EQ(wall["name"], "floor");
    EXPECT_NE(map.gid(6, 1, 1), 0);
    // The X is solid, yet it puts no tile on this layer.
    EXPECT_EQ(map.gid(6, 3, 1), 0);
}

TEST(MapBaker, SeatsStampsGrowsRunsAndCountsFromTheLatestGrid) {
    const BakedMap map(R"(
        grid 10,0
        .H...
        .H...
        eH.Pe
        ##^^#
        end
        heart 1,0
        heart @818,624 name=exact
        wind 2,1 2x1.5)");
    // The P is at 13,2, counted from the grid's start at 10,0. The player is 48 pixels square,
    // centred on that tile and standing on its lower edge: 13 * 24 + 12 - 24 = 300 across, and 3 *
    // 24 - 48 = 24 down.
    EXPECT_THAT(map.boxes("player"), ElementsAre(Box{300, 24, 48, 48}));
    EXPECT_THAT(map.boxes("ladder"), ElementsAre(Box{264, 0, 24, 72}));
    EXPECT_THAT(map.boxes("spikes"), ElementsAre(Box{288, 72, 48, 24}));
    // A plain position counts from the latest grid, so 1,0 gives (10 + 1) * 24 = 264. A position
    // after @ is in pixels of the whole map and ignores the grid.
    EXPECT_THAT(map.boxes("heart"), ElementsAre(Box{264, 0, 24, 24}, Box{818, 624, 24, 24}));
    EXPECT_THAT(map.boxes("wind"), ElementsAre(Box{288, 24, 48, 36}));
    // Two objects from the same letter still need names of their own.
    EXPECT_NE(map.objects("patrolBot").at(0)["name"], map.objects("patrolBot").at(1)["name"]);
    EXPECT_NE(map.gid(2, 11, 1), 0) << "the ladder is drawn";

    // An empty value of a property without a default leaves it out, as a door of a secret room does without its group.
    const BakedMap empty("grid\n.P\nend\nheart 0,0 secretAreaGroupName=");
    EXPECT_FALSE(empty.objects("heart").at(0)["properties"].contains("secretAreaGroupName"));
}

TEST(MapBaker, ShapesTracksOverWallsAndAimsMoversAtATileCentre) {
    const BakedMap map(R"(
        legend M movingPlatform
        legend * track stopAndWait script=2
        grid
        :-M-+:
        ::::*:
        ....|.
        end)");
    std::vector<std::string> shapes;
    // The tile under the M is a piece of the track as well, so the line runs unbroken beneath the
    // platform. Each shape follows from the neighbours: the + at 4,0 joins the track on its left
    // to the one below.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}})
        shapes.push_back(map.tileProperty(1, x, y, "track"));
    EXPECT_THAT(shapes, ElementsAre("", "leftEnd", "horizontal", "leftDown", "vertical", "downEnd"));
    EXPECT_EQ(map.tileProperty(1, 4, 1, "script"), "2");
    EXPECT_EQ(map.tileProperty(1, 2, 0, "noDraw"), "") << "the wall goes on behind the track";
    // No wall lies behind this last piece, so the tile is marked as not drawn.
    EXPECT_EQ(map.tileProperty(1, 4, 2, "noDraw"), "true");

    const Box platform = map.boxes("movingPlatform").at(0);
    // The platform's centre is at 84 - 29 = 55, not at 60, the middle of its own tile. Adding 24
    // and 5 must land on 84, the middle of tile 3.
    EXPECT_EQ(platform[0] + platform[2] / 2 + 24 + 5, 3 * 24 + 12);
}

TEST(MapBaker, ASecretRoomLooksLikeGroundUntilItsWallErasesTheCover) {
    const BakedMap secret("grid\n.######\n.%?o?##\n.######\n.######\nend");
    const BakedMap solid("grid\n.######\n.######\n.######\n.######\nend");
    for (int x = 2; x <= 5; ++x) {
        // The cover on layer 7 must show the very tiles that unbroken ground has on layer 6, or
        // the room's outline would be visible.
        for (int y = 0; y <= 2; ++y)
            EXPECT_EQ(secret.gid(7, x, y), solid.gid(6, x, y)) << x << "," << y;
    }
    EXPECT_NE(secret.gid(6, 3, 2), solid.gid(6, 3, 2)) << "the room's floor has a top";
    // The first wall is the % itself. The second spans the room's tiles 2 to 4 and one more on
    // each side, so it runs from column 1 to 5 and from row 0 to 2: 5 * 24 = 120 by 3 * 24 = 72.
    EXPECT_THAT(secret.boxes("breakableWall"), ElementsAre(Box{24, 24, 24, 24}, Box{24, 0, 120, 72}));
    const auto walls = secret.objects("breakableWall");
    // The shared group ties the wall that is broken to the one over the cover, which must not
    // block the player.
    EXPECT_EQ(walls[0]["properties"]["secretAreaGroupName"], walls[1]["properties"]["secretAreaGroupName"]);
    EXPECT_EQ(walls[1]["properties"]["noCollision"], "true");
}

TEST(MapBaker, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"patrolBoot 0,0", "unknown subType \"patrolBoot\""},
        {"patrolBot 0,0 sped=2", "patrolBot has no property \"sped\""},
        {"scriptExecutor 0,0 script=LightsOut", "unknown script \"LightsOut\"; write LightsOff"},
        {"scriptExecutor 0,0 script=LightsOff rockName=a", "scriptExecutor has no property \"rockName\""},
        {"scriptExecutor 0,0 script=StartFallingRocks", "scriptExecutor needs \"rockName\""},
        {"levelSettings startScript=",
         "levelSettings needs \"startScript\" to name a script, such as LevelStartAnimation"},
        {"groupButton 0,0 buttonName=", "groupButton needs \"buttonName\" to name an object"},
        {"spikes 0,0 direction=north", "direction: \"north\" is none of its choices"},
        {"cannon 0,0 shootTime=soon", "shootTime: \"soon\" is not a number"},
        {"guardBot 0,0 teleport=yes", "teleport: \"yes\" is not a switch; write true or false"},
        // Left empty, a property that the kind gives a default must still be one that the game can read.
        {"laser 0,0 1x2 startDelay=", "startDelay: it is empty, and must be a number; write one, such as 2"},
        {"conveyor 0,0 isOn=", "isOn: \"\" is not a switch; write true or false"},
        {"patrolBot 0,0 spoilLevel=2.5", "spoilLevel: \"2.5\" is not a whole number; write 2 or 3"},
        {"ladder 0,0 scene=bgBos", "scene: \"bgBos\" is none of its choices; write bgBoss"},
        {"solid cheese 0,0", "the junkyard tileset has no \"cheese\""},
        {"solid ground 5,0", "this lies outside the map"},
        {"heart 0,0 name=player", "heart at 0,0: the name \"player\" is taken"},
        {"subType= 0,0", "the subType is empty; a new object needs the name of its kind first, such as heart 12,7"},
        {"subType=heart 0,0", "write the subType alone, as heart, where \"subType=heart\" is"},
        {"0,0 heart", "the line starts with \"0,0\" and names no subType"},
        {"legend é heart", "\"é\" (U+00E9) cannot be a letter of the legend"},
        {"track 0,0 track=vertcal", "track: \"vertcal\" is none of its choices; write one of: horizontal vertical"},
        {"track 0,0 stopAndWait=yes", "stopAndWait: \"yes\" is not a switch"},
        {"mark 0,0 levelNumber=2", "a tile of a level has no property \"levelNumber\"; write"},
        {"mark 0,0 trak=start", "a tile of a level has no property \"trak\"; write track"}};
    for (const auto& [line, message] : cases) {
        // The faulty line is the fourth, after three lines that make a map of 2 by 1 tiles with a
        // player. That is why 5,0 lies outside the map and the name "player" is already taken.
        const std::string source = "grid\n.P\nend\n" + line;
        EXPECT_THAT([&] { bakeMap(source); }, ThrowsMessage<SourceError>(HasSubstr("level:4: " + message)));
    }
}

TEST(MapBaker, NamesASignInAGridAsTheSignItIs) {
    // The last row holds a C3 followed by a full stop. In UTF-8 that byte needs a second one after
    // it, so it is reported as a byte and not as a character.
    for (const auto& [row, sign] :
         {std::pair{".é.", "\"é\" (U+00E9) at 1,1"}, std::pair{"..\xE2\x80\xA2", "\"•\" (U+2022) at 2,1"},
          std::pair{".\xC3.", "the byte C3 at 1,1"}}) {
        EXPECT_THAT(
            [&] { bakeMap(std::string("grid\n.P.\n") + row + "\nend"); },
            ThrowsMessage<SourceError>(HasSubstr(std::string("level:3: ") + sign + " is no letter of the legend")));
    }
}

TEST(MapBaker, RefusesALevelThatCouldNotBePlayed) {
    const TemporaryFolder folder;
    const auto bake = [&](const std::string& more) {
        // Every call overwrites the same level, whose own rows are 0 to 2; the lines passed in are
        // added after its grid.
        writeBaked(folder.path() / "w9-l1.level",
                   "camera\nlevelSettings\ngrid\n..........\nPF......T.\n##########\nend\n" + more);
        return bakeLevelFile(folder.path() / "w9-l1.level");
    };
    // Ground from row 3 that is 11 high makes 14 rows, one too few; the foundation below is 12
    // high and makes 15.
    EXPECT_THAT([&] { bake("solid ground 0,3 10x11"); }, ThrowsMessage<SourceError>(HasSubstr("needs 15 rows")));
    const std::string foundation = "solid ground 0,3 10x12\n";
    // The level with its foundation alone must pass, which shows that each case below fails by the
    // lines it adds.
    EXPECT_NO_THROW(bake(foundation));
    // Each row holds the added lines and a part of the message. In the last one the P is at 0,1,
    // but the player's box starts 12 pixels left of the map and at the top of row 0. He is
    // therefore reported at -1,0 and touches the ground put at 0,0.
    const std::pair<std::string, std::string> cases[] = {
        {"solid ground 5,1", "clear floor"},
        {"movingPlatform 3,0", "not on a track"},
        {"trainGround 0,2 10x1", "792"},
        {"gear 3,0 id=1\ngear 4,0 id=1", "another gear"},
        {"startPosition 3,0 positionName=a\nstartPosition 5,0 positionName=a",
         "the positionName \"a\" is taken; give it one of its own"},
        {"scriptExecutor 3,0 script=StopRespawn objectName=nobody",
         "scriptExecutor at 3,0: objectName: no propellerBot has the name \"nobody\"; the map has none"},
        {"scriptExecutor 3,0 script=StopRespawn objectName=player",
         "objectName: no propellerBot has the name \"player\", which is a player's; the map has none"},
        {"pickBot 3,0 updateGroupName=pak\ngroupUpdater 5,0 2x1 groupName=pack",
         "updateGroupName: no updater has the groupName \"pak\"; write \"pack\""},
        {"groupUpdater 5,0 2x1 groupName=pack",
         "groupName: no object has the updateGroupName \"pack\"; the map has none"},
        {"pickBot 3,0 updateGroupName=pack\npickBot 4,0 updateGroupName=pack\ngroupUpdater 5,0 2x1 groupName=pak",
         "groupUpdater at 5,0: groupName: no object has the updateGroupName \"pak\"; write \"pack\""},
        {"movingPlatform 3,0 mpGroupName=rely\nmovingPlatform 5,0 mpGroupName=relay\nmovingPlatform 7,0 "
         "mpGroupName=relay",
         "mpGroupName: no other mover has the mpGroupName \"rely\", so it would start alone; "
         "write relay"},
        {"scriptExecutor 3,0 script=LightsOn secretAreaGroupName=cave",
         "secretAreaGroupName: no breakable wall has the secretAreaGroupName \"cave\""},
        {"sceneExit 9,0 sceneName=cave startPositionName=a",
         "there is no w9-l1-cave.level; make it, or lead back to the main map with an empty sceneName"},
        {"sceneExit 9,0 sceneName= startPositionName=a", "no startPosition \"a\"; it has none"},
        {"startPosition 3,1 positionName=back\nsceneExit 9,0 sceneName= startPositionName=bak",
         "no startPosition \"bak\"; write back"},
        {"solid ground 0,0", "player at -1,0: he stands in the ground at 0,0"}};
    for (const auto& [more, message] : cases) {
        const std::string lines = foundation + more;
        EXPECT_THAT([&] { bake(lines); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
    // A P written into the row of the ground.
    writeBaked(folder.path() / "w9-l2.level",
               "camera\nlevelSettings\ngrid\n..........\n..........\n#P######FT\nend\nsolid ground 0,3 10x12\n");
    // The P is at 1,2, in the sixth line of the source. The player's box starts at 12,24 in
    // pixels, which is tile 0,1, so the message names both that corner and the tile of ground he
    // is in.
    EXPECT_THAT(
        [&] { bakeLevelFile(folder.path() / "w9-l2.level"); },
        ThrowsMessage<SourceError>(HasSubstr("level:6: player at 0,1: he stands inside a row of ground, at 1,2")));
}

// A script's defaults are given to every object that will start it, as the game gives them: by naming it, by its kind's
// default naming it, or by a value that starts it.
TEST(MapBaker, GivesTheDefaultsOfEveryScriptThatTheObjectStarts) {
    const TemporaryFolder folder;
    // The door starts Opener by its default. The lever has no default script, and pulling it down
    // starts Closer.
    writeBaked(folder.path() / "test.kinds", "set sprite\n"
                                             "kind door 24x24 fill extra : script:script=Opener\n"
                                             "kind lever 24x24 fill extra : script:script pull:up|down\n"
                                             "script Opener speed:number=3\n"
                                             "script Closer delay:number=5\n"
                                             "starts lever pull=down Closer\n");
    const Kinds kinds(folder.path());
    const SourceLine line{"test.level", 1, ""};
    // Completes the given settings of one kind, as if they stood on the line above.
    const auto complete = [&](std::string_view kind, Settings given) {
        return kinds.complete(line, kinds.kind(line, kind), std::move(given));
    };
    EXPECT_EQ(complete("door", {}), (Settings{{"script", "Opener"}, {"speed", "3"}}));
    EXPECT_EQ(complete("lever", {{"script", "Opener"}}), (Settings{{"script", "Opener"}, {"speed", "3"}}));
    // The value starts Closer, so its delay is added, but no script is named, because the lever
    // has no default for one.
    EXPECT_EQ(complete("lever", {{"pull", "down"}}), (Settings{{"pull", "down"}, {"delay", "5"}}));
    EXPECT_EQ(complete("lever", {{"pull", "up"}}), (Settings{{"pull", "up"}}));
    EXPECT_THAT(
        [&] {
            // A script's property is known to an object only while something starts that script.
            // With the lever up nothing starts Closer, so even a valid delay is refused.
            complete("lever", {{"pull", "up"}, {"delay", "1"}});
        },
        ThrowsMessage<SourceError>(HasSubstr("lever has no property \"delay\"")));
}

TEST(MapBaker, ReadsALevelSavedWithAByteOrderMarkAsOneWithout) {
    const TemporaryFolder folder;
    const auto bake = [&](const std::string& mark) {
        writeBaked(folder.path() / "w9-l1.level",
                   mark + "// the first line\ncamera\nlevelSettings\ngrid\n..........\nPF......T.\n##########\nend\n"
                          "solid ground 0,3 10x12\n");
        return bakeLevelFile(folder.path() / "w9-l1.level");
    };
    // Both bakes use the same path, so only the three bytes of the mark differ. A mark left in
    // place would stand before the slashes of the first line, which would then no longer begin as
    // a comment.
    EXPECT_EQ(bake("\xEF\xBB\xBF"), bake(""));
}

} // namespace
} // namespace dz::bake
