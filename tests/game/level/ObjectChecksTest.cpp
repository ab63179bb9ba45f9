#include "app/App.h"
#include "fuzz/MapTrial.h"
#include "fuzz/ObjectCheckTrial.h"
#include "game/level/KindTable.h"
#include "game/sprite/collectibles/WaterDrop.h"
#include "game/sprite/enemies/GuardBot.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/obstacles/Conveyor.h"
#include "game/sprite/obstacles/Crusher.h"
#include "game/sprite/obstacles/Platform.h"
#include "kinds/Declarations.h"
#include "maps/MapBaker.h"
#include "model/GameData.h"
#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/core/Failure.h"
#include "platform/display/AnimatedImage.h"
#include "platform/display/Group.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "scripts/ScriptTable.h"
#include "support/LevelFixture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace dz {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A level of 1-2 with a cave, and something of each kind of property to slip in.
constexpr const char* kMain = R"(camera
levelSettings
legend g patrolBotGunner name=gunner timeBetweenShots=2000
legend C conveyor name=belt speed=-0.7
legend G guardBot name=guard teleport
legend b button name=knob
legend e patrolBot name=member updateGroupName=pack
legend d disappearingPlatform name=blink
grid
....................d.....
.P..g..G..b...e...........
CCCC######################
end
startPosition 2,1 positionName=back
groupUpdater 12,0 3x2 groupName=pack
groupButton 16,0 1x2 name=wire buttonName=knob
scriptExecutor 18,0 1x2 name=runner script=SpawnFlyBot startLevelPosY=100
sceneExit 24,0 1x2 name=exit sceneName=cave startPositionName=mouth
crusher 20,0 3x2 size=small name=press
ladder 25,0 1x2 name=climb
cameraChange 6,0 1x2 name=zone slideBetween left=calc right=2
waterDrop 5,0 name=drop hasGravity=false
ksBoss 8,0 name=boss
)";
constexpr const char* kCave = R"(camera
levelSettings
grid
..........
.P........
##########
end
startPosition 3,1 positionName=mouth
sceneExit 9,0 1x2 name=way sceneName= startPositionName=back
)";

using MapEdit = std::function<void(nlohmann::json& map)>;
// An edit of a map's text, after the editor has written it.
using TextEdit = std::function<void(std::string& text)>;

nlohmann::json& objectNamed(nlohmann::json& map, std::string_view name) {
    for (nlohmann::json& layer : map["layers"]) {
        if (!layer.contains("objects")) continue;
        for (nlohmann::json& object : layer["objects"]) {
            if (object.value("name", "") == name) return object;
        }
    }
    throw std::runtime_error("no " + std::string(name));
}

MapEdit set(std::string_view object, std::string_view property, nlohmann::json value) {
    return [=](nlohmann::json& map) { objectNamed(map, object)["properties"][std::string(property)] = value; };
}

MapEdit rename(std::string_view object, std::string_view from, std::string_view to) {
    return [=](nlohmann::json& map) {
        nlohmann::json& properties = objectNamed(map, object)["properties"];
        properties[std::string(to)] = properties[std::string(from)];
        properties.erase(std::string(from));
    };
}

// An object of those properties beside the button.
MapEdit addBesideButton(std::string_view name, const nlohmann::json& properties) {
    return [=](nlohmann::json& map) {
        nlohmann::json added = objectNamed(map, "knob");
        added["name"] = name;
        added["id"] = 900 + added["id"].get<int>() + static_cast<int>(name.size());
        added["properties"] = properties;
        for (nlohmann::json& layer : map["layers"]) {
            if (!layer.contains("objects")) continue;
            nlohmann::json& objects = layer["objects"];
            if (std::find(objects.begin(), objects.end(), objectNamed(map, "knob")) != objects.end())
                objects.push_back(added);
        }
    };
}

// A mover beside the button, in a group of movers that start together.
MapEdit addMover(std::string_view name, std::string_view group) {
    return addBesideButton(name, {{"subType", "movingPlatform"}, {"mpGroupName", group}});
}

// A property of the tile 3 of the map's first tileset.
MapEdit setTile(std::string_view property, nlohmann::json value) {
    return [=](nlohmann::json& map) { map["tilesets"][0]["tileproperties"]["3"][std::string(property)] = value; };
}

// A property of the map's first layer.
MapEdit setLayer(std::string_view property, nlohmann::json value) {
    return [=](nlohmann::json& map) { map["layers"][0]["properties"][std::string(property)] = value; };
}

// The level 1-2 with its maps edited as in the editor, and played for a few frames. Without an edit of the cave, the
// folder holds the main map alone, and the cave is the game's own.
class Edited : private TemporaryFolder, public drive::Driver {
public:
    Edited(
        const MapEdit& main, const MapEdit& cave = [](nlohmann::json&) {}, const TextEdit& caveText = {})
        : Driver(
              {.launch = {.resources = write(main, cave, caveText)}, .level = drive::LevelId{1, 2}, .isSketch = true}) {
        step(30);
    }

    Level* level() {
        Game* game = Game::of(app());
        return game == nullptr ? nullptr : game->level();
    }

private:
    std::string write(const MapEdit& main, const MapEdit& cave, const TextEdit& caveText) {
        for (const auto& [name, source, edit, textEdit] :
             {std::tuple{"w1-l2", kMain, main, TextEdit()}, std::tuple{"w1-l2-cave", kCave, cave, caveText}}) {
            if (!edit) continue;
            nlohmann::json map = nlohmann::json::parse(bake::bakeMap(source));
            edit(map);
            std::string text = map.dump();
            if (textEdit) textEdit(text);
            Files({.resources = {path()}}).write(Folder::Resource, fmt::format("map/{}.json", name), text);
        }
        return path().string();
    }
};

TEST(ObjectChecks, ASlipInAPropertyRefusesTheLevelWithWhatToWrite) {
    struct Slip {
        MapEdit main;
        MapEdit cave;
        std::string said;
        TextEdit caveText = {};
    };
    const MapEdit none = [](nlohmann::json&) {};
    const std::vector<Slip> slips{
        {set("gunner", "timeBetweenShots", "fast"), none,
         "map/w1-l2.json: the patrolBotGunner \"gunner\" at (84, -12): timeBetweenShots: \"fast\" is not a number; "
         "write one in figures"},
        {set("gunner", "timeBetweenShots", "22OO"), none, "timeBetweenShots: \"22OO\" is not a number"},
        {set("gunner", "timeBetweenShots", ""), none, "timeBetweenShots: it is empty, and must be a number"},
        {set("gunner", "timeBetweenShots", true), none, "timeBetweenShots: it is a switch, and must be a number"},
        {rename("gunner", "timeBetweenShots", "timeBetweenShot"), none,
         "timeBetweenShot: a patrolBotGunner has no such property; write \"timeBetweenShots\", or take it away"},
        // A name that differs only by a blank is told apart from the one that it should be.
        {rename("gunner", "timeBetweenShots", "timeBetweenShots "), none,
         "timeBetweenShots : a patrolBotGunner has no such property; write \"timeBetweenShots\", without the space at "
         "its end, or take it away"},
        {[](auto& map) { objectNamed(map, "knob")["name"] = "knob "; }, none,
         "buttonName: no button has the name \"knob\"; write \"knob \", which has a space at its end"},
        {rename("belt", "speed", "Speed"), none, "Speed: a conveyor has no such property; write \"speed\""},
        {set("belt", "speed", "-0,7"), none, "speed: \"-0,7\" is not a number; write \"-0.7\", with a point"},
        // A comma between thousands, or for a point.
        {set("gunner", "timeBetweenShots", "2,000"), none,
         "timeBetweenShots: \"2,000\" is not a number; write \"2000\", without the comma, or \"2.000\", with a point, "
         "which is 2"},
        {set("gunner", "timeBetweenShots", "1,000,000"), none,
         "timeBetweenShots: \"1,000,000\" is not a number; write \"1000000\", without the commas"},
        // What was written is quoted on one line, and short.
        {set("gunner", "timeBetweenShots", "fa\nst"), none, "timeBetweenShots: \"fa<U+000A>st\" is not a number"},
        {set("gunner", "timeBetweenShots", std::string(3000, '2') + "x"), none,
         "timeBetweenShots: \"222222222222222222222222...\" is not a number"},
        {rename("belt", "speed", "spe\ned"), none,
         "spe<U+000A>ed: a conveyor has no such property; write \"speed\", which differs from what is written "
         "only by white space"},
        {set("member", "buttonName", "kn\nob"), none,
         "buttonName: no button has the name \"kn<U+000A>ob\"; write \"knob\", which differs from what is "
         "written only by white space"},
        // A camera's limit is a row, a level y or one screen above a row, each read whole.
        {set("camera-1", "constraintBottom", "yPos_576x"), none,
         "the camera \"camera-1\" at (0, 0): constraintBottom: \"yPos_576x\" is none of its choices; write a number, "
         "or yPos_ and a number, such as yPos_300"},
        // Each limit at or within the map's edges, as what lies beyond them no tile covers.
        {set("camera-1", "constraintTop", "0"), none,
         "the camera \"camera-1\" at (0, 0) has the constraintTop 0 (y -24), beyond the map of 624 by 72, where the "
         "view would show what no tile covers; give it the constraintTop 1, the map's edge"},
        {set("camera-1", "constraintBottom", "5"), none,
         "has the constraintBottom 5 (y 96), beyond the map of 624 by 72, where the view would show what no tile "
         "covers; "
         "give it the constraintBottom 4, the map's edge"},
        {set("camera-1", "constraintTop", "dynamic_2O"), none,
         "constraintTop: \"dynamic_2O\" is none of its choices; write a number or dynamic, or yPos_ or dynamic_ and a "
         "number, such as yPos_300"},
        // Movers that start together, one of them spelt otherwise, and one alone.
        {[](auto& map) {
             addMover("hoist", "rely")(map);
             addMover("lift", "relay")(map);
             addMover("crane", "relay")(map);
         },
         none,
         "the movingPlatform \"hoist\" at (240, 24): mpGroupName: no other mover has the mpGroupName \"rely\", so it "
         "would start alone; write relay, as \"lift\" has"},
        {[](auto& map) {
             addMover("lift", "relay")(map);
             addMover("hoist", "rely")(map);
         },
         none,
         "no other mover has the mpGroupName \"relay\", so it would start alone; write rely, as \"hoist\" has, or "
         "give \"hoist\" the mpGroupName relay"},
        {addMover("hoist", "solo"), none,
         "no other mover has the mpGroupName \"solo\", so it would start alone; give the same mpGroupName to the "
         "mover that is to start with it, or take it away"},
        {set("guard", "teleport", "yes"), none, "teleport: \"yes\" is not a switch; write true or false"},
        {set("press", "isTurnedOn", "yes"), none, "isTurnedOn: \"yes\" is not a switch; write true or false"},
        {set("gunner", "directionX", "left"), none, "directionX: \"left\" is none of its choices; write one of: 1 -1"},
        {set("exit", "sceneName", "cav"), none,
         "the sceneExit \"exit\" at (576, 0): sceneName: the level has no map map/w1-l2-cav.json; write cave"},
        {set("exit", "sceneName", "cav"), nullptr,
         "the sceneExit \"exit\" at (576, 0): sceneName: the level has no map map/w1-l2-cav.json; write cave"},
        // An empty sceneName leads to the main map, and so nowhere from the main map itself.
        {set("exit", "sceneName", ""), none,
         "the sceneExit \"exit\" at (576, 0): sceneName: it leads back into the map it stands in; write cave"},
        {[](auto& map) { objectNamed(map, "exit")["properties"].erase("sceneName"); }, none,
         "the sceneExit \"exit\" at (576, 0): sceneName: a sceneExit needs it; give it one, of the level's maps: cave"},
        // Nor does a sub-map's own name, from the sub-map.
        {none, set("way", "sceneName", "cave"),
         "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): sceneName: it leads back into the map it stands in; "
         "write nothing, for the main map"},
        {none, [](auto& map) { objectNamed(map, "way")["properties"].erase("sceneName"); },
         "the sceneExit \"way\" at (216, 0): sceneName: a sceneExit needs it; give it one, empty for the main map"},
        {set("exit", "startPositionName", "mout"), none,
         "startPositionName: map/w1-l2-cave.json has no startPosition of the positionName \"mout\"; write \"mouth\""},
        {rename("exit", "startPositionName", "startPosition"), none,
         "startPosition: a sceneExit has no such property; write \"startPositionName\""},
        {none, set("way", "startPositionName", "bak"),
         "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): startPositionName: map/w1-l2.json has no "
         "startPosition of the positionName \"bak\"; write \"back\""},
        // The same, in a map that holds what only the general reader reads.
        {none, set("way", "startPositionName", "b\tak"),
         "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): startPositionName: map/w1-l2.json has no"},
        // What only the reading of a sub-map's tiles and layers finds refuses the level as it starts, as the hero's
        // way into that map would.
        {none, [](nlohmann::json& map) { map["layers"][0]["data"][0] = 99999; },
         "map/w1-l2-cave.json: layers[1].data[1] is the tile 99999, which no tileset holds (the last ends at 2083)"},
        {none, [](nlohmann::json& map) { map["layers"][0]["offsetX"] = 3; },
         "map/w1-l2-cave.json: layers[1].offsetX is no key of a layer; write offsetx"},
        {none, [](nlohmann::json& map) { map["tilesets"][0].erase("image"); },
         "map/w1-l2-cave.json: tilesets[1].image is missing"},
        {none,
         [](nlohmann::json& map) {
             for (nlohmann::json& layer : map["layers"]) {
                 if (layer["name"] != "sprites") continue;
                 layer["objects"].push_back({{"id", 900},
                                             {"name", "lift"},
                                             {"type", "sprite"},
                                             {"x", 24},
                                             {"y", 4},
                                             {"width", 58},
                                             {"height", 16},
                                             {"properties", {{"subType", "movingPlatform"}}}});
             }
         },
         "map/w1-l2-cave.json: the movingPlatform \"lift\" at (24, 4): it is not on a track"},
        {none, none, "map/w1-l2-cave.json: it is cut short after ",
         [](std::string& text) { text.resize(text.size() / 2); }},
        {none, none, "map/w1-l2-cave.json: it is not valid JSON at line 1, column 13: a comma follows another there",
         [](std::string& text) { text.insert(text.find(',') + 1, ","); }},
        {set("member", "updateGroupName", "pak"), none,
         "updateGroupName: no updater has the groupName \"pak\"; write \"pack\""},
        // An updater's group that two members spell otherwise is the updater's slip, not the first member's.
        {[](auto& map) {
             set("guard", "updateGroupName", "pack")(map);
             set("groupUpdater-1", "groupName", "pak")(map);
         },
         none,
         "the groupUpdater \"groupUpdater-1\" at (288, 0): groupName: no object has the updateGroupName \"pak\"; write "
         "\"pack\""},
        // A wall that only its group breaks, alone in its group.
        {[](auto& map) {
             objectNamed(map, "blink")["properties"] = {{"subType", "breakableWall"},
                                                        {"secretAreaGroupName", "secret-22"}};
             objectNamed(map, "guard")["properties"] = {
                 {"subType", "breakableWall"}, {"notBreakable", "true"}, {"secretAreaGroupName", "secret-2"}};
         },
         none,
         "secretAreaGroupName: no other object has the secretAreaGroupName \"secret-2\", and a wall with notBreakable "
         "breaks only with its group, so it would never open; write \"secret-22\", or take notBreakable away"},
        // Members that agree on a group whose updater has taken another's group lack an updater, not a spelling.
        {[](nlohmann::json& map) {
             set("gunner", "updateGroupName", "packs")(map);
             set("guard", "updateGroupName", "packs")(map);
             for (nlohmann::json& layer : map["layers"]) {
                 if (!layer.contains("objects")) continue;
                 nlohmann::json updater = objectNamed(map, "groupUpdater-1");
                 if (std::find(layer["objects"].begin(), layer["objects"].end(), updater) == layer["objects"].end())
                     continue;
                 updater["name"] = "groupUpdater-2";
                 updater["id"] = 990;
                 layer["objects"].push_back(updater);
             }
         },
         none,
         "updateGroupName: no updater has the groupName \"packs\", which 2 objects give; of the updaters "
         "groupUpdater-1 "
         "groupUpdater-2, which share the groupName pack, give it to the one that is to move them"},
        {set("member", "buttonName", "knobb"), none, "buttonName: no button has the name \"knobb\"; write \"knob\""},
        // Only the objects that the property may name are named for it, and nothing else fits: not the ground's boxes,
        // all named floor, nor a conveyor, nor the gunner for a script that stops a propellerBot.
        {set("member", "buttonName", "flor"), none, "buttonName: no button has the name \"flor\"; write \"knob\""},
        {set("wire", "buttonName", "belt"), none,
         "the groupButton \"wire\" at (384, 0): buttonName: no button has the name \"belt\", which is a conveyor's; "
         "write \"knob\""},
        {[](auto& map) {
             objectNamed(map, "member")["properties"] = {{"subType", "alarmBot"}, {"guard", "belt"}};
         },
         none, "guard: no guardBot has the name \"belt\", which is a conveyor's; write \"guard\""},
        {[](auto& map) {
             set("runner", "script", "StopRespawn")(map);
             set("runner", "objectName", "gunner")(map);
             objectNamed(map, "runner")["properties"].erase("startLevelPosY");
         },
         none, "objectName: no propellerBot has the name \"gunner\", which is a patrolBotGunner's; the map has none"},
        {set("runner", "script", "SpawnFlyBots2"), none,
         "script: there is no script \"SpawnFlyBots2\"; write \"SpawnFlyBots\""},
        {[](auto& map) { objectNamed(map, "runner")["properties"].erase("startLevelPosY"); }, none,
         "startLevelPosY: a scriptExecutor needs it; give it one"},
        {[](auto& map) {
             set("runner", "script", "")(map);
             objectNamed(map, "runner")["properties"].erase("startLevelPosY");
         },
         none, "script: it names nothing, and a scriptExecutor needs it; write the name of a script"},
        {set("runner", "allowScriptAfterDeath", "true"), none,
         "allowScriptAfterDeath: a scriptExecutor has no such property"},
        {set("runner", "script", 4), none, "script: there is no script \"4\"; write"},
        // Every level opens with a script: one left out is the default, and an empty one names none.
        {set("levelSettings-1", "startScript", ""), none,
         "startScript: it names nothing, and a levelSettings needs it; write the name of a script, such as "
         "LevelStartAnimation"},
        // A sub-map is held to all of it as the level starts, and not as the hero comes to it.
        {none, rename("way", "startPositionName", "startPositionNam"),
         "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): startPositionNam: a sceneExit has no such property; "
         "write \"startPositionName\""},
        {none, set("way", "direction", "up"), "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): direction:"},
        {none, set("way", "subType", "sceneExi"),
         "map/w1-l2-cave.json: the object \"way\" at (216, 0) has the subType \"sceneExi\", which names no kind"},
        {none, [](auto& map) { objectNamed(map, "player")["name"] = "kelvo"; },
         "map/w1-l2-cave.json: the hero \"kelvo\" at (12, 0) has another name"},
        {none, [](auto& map) { objectNamed(map, "player")["y"] = 48; },
         "map/w1-l2-cave.json: the hero \"player\" at (12, 48) stands in the wall \"floor\" at (0, 48)"},
        {set("wire", "buttonName", 0), none,
         "buttonName: it names nothing, and a groupButton needs it; write the name of a button"},
        {set("levelSettings-1", "startPosition", "bak"), none,
         "startPosition: no startPosition has the positionName \"bak\"; write \"back\""},
        {set("levelSettings-1", "background", "junkyrd"), none,
         "background: \"junkyrd\" is none of its choices; write one of: junkyard factory mine train none"},
        {set("climb", "scene", "bgBos"), none, "scene: \"bgBos\" is none of its choices; write bgBoss"},
        // A cameraChange's rows hold the view's bottom to the map.
        {set("zone", "right", "5"), none,
         "the cameraChange \"zone\" at (144, 0) has the right 5, which rests the view's bottom at y 144, below the map "
         "of 624 by 72, where the view would show what no tile covers; give it a row from 0 to 2"},
        {set("zone", "right", "-1"), none, "has the right -1, which rests the view's bottom at y 0, above the map"},
        {set("zone", "left", "calk"), none, "left: \"calk\" is none of its choices; write a number or calc"},
        {set("belt", "isOn", "off"), none, "isOn: \"off\" is not a switch; write true or false"},
        {set("gunner", "spoilLevel", 2.5), none, "spoilLevel: \"2.5\" is not a whole number; write 2 or 3"},
        {[](auto& map) {
             set("runner", "script", "SpawnFlyBots")(map);
             set("runner", "startPositions", "[[0,32],[5]]")(map);
         },
         none, "startPositions: \"[[0,32],[5]]\" is not a list of pairs of numbers; write one such as [[0,32],[5,30]]"},
        {set("boss", "flyingEnemyType", "setpath"), none,
         "flyingEnemyType: \"setpath\" is none of its choices; write one of: wallCollide setPath flyOffscreen "
         "stationary"},
        // An object without a subType is an invisible wall, and has what walls have.
        {[](nlohmann::json& map) {
             set("gunner", "directionX", "1")(map);
             rename("gunner", "subType", "subtype")(map);
         },
         none, "map/w1-l2.json: the invisible wall \"gunner\" at (84, -12): subtype: write subType"},
        {rename("gunner", "subType", "subType "), none, "subType : write subType"},
        {set("floor", "timeBetweenShots", 2000), none,
         "the invisible wall \"floor\" at (96, 48): timeBetweenShots: an object without a subType is an invisible "
         "wall, which has no such property"},
        // The properties of the map's other parts.
        {setTile("track", "vertcal"), none,
         "map/w1-l2.json: the tileset \"obstacles\": the tile 3: track: \"vertcal\" is none of its choices; write one "
         "of: horizontal vertical"},
        {setTile("trak", "vertical"), none, "the tile 3: trak: a tile has no such property; write track"},
        {setTile("stopAndWait", "yes"), none, "the tile 3: stopAndWait: \"yes\" is not a switch; write true or false"},
        {setTile("animDelay", "fast"), none, "the tile 3: animDelay: \"fast\" is not a number"},
        {setTile("animFrames", "[0,4,8"), none,
         "the tile 3: animFrames: \"[0,4,8\" is not a list of numbers; write numbers in figures between brackets"},
        {setTile("levelNumber", "2"), none, "the tile 3: levelNumber: a tile has no such property"},
        {setLayer("levl", "1"), none,
         "map/w1-l2.json: the layer \"walls\": levl: a layer has no such property; write level"},
        {setLayer("spriteLayer", "yes"), none, "the layer \"walls\": spriteLayer: \"yes\" is not a switch"},
        {[](nlohmann::json& map) { map["properties"]["wrapx"] = "true"; }, none,
         "map/w1-l2.json: the map's properties: wrapx: a map has no such property; write wrapX"},
        {[](nlohmann::json& map) { map["tilesets"][0]["properties"]["nodraw"] = "true"; }, none,
         "the tileset \"obstacles\": nodraw: a tileset has no such property; write noDraw"},
        {[](nlohmann::json& map) { map["tilewidth"] = 32; }, none,
         "map/w1-l2.json: tilewidth: its tiles are 32 x 24 pixels, and the game's are 24 x 24; write 24"},
        {[](nlohmann::json& map) { map["tilesets"][0]["tileheight"] = 32; }, none,
         "map/w1-l2.json: the tileset \"obstacles\": tileheight: its tiles are 24 x 32 pixels, and the game's are 24 x "
         "24; write 24 for both in Tileset > Tileset Properties, Tile Width and Tile Height"},
    };
    for (const Slip& slip : slips) {
        Edited player(slip.main, slip.cave, slip.caveText);
        EXPECT_EQ(player.level(), nullptr) << slip.said;
        ASSERT_EQ(player.reported().size(), 1U) << slip.said;
        EXPECT_THAT(player.reported().front(), HasSubstr(slip.said));
        EXPECT_THAT(player.reported().front(), Not(HasSubstr("\n")));
        ASSERT_NE(player.runtime().services().alert(), nullptr);
        EXPECT_EQ(player.runtime().services().alert()->message, player.reported().front());
        // Not even an attempt is counted.
        EXPECT_EQ(player.app().gameData().saveData.levelsPlayed, 0) << slip.said;
    }
}

// Whether the picture of the belt, which runs to the left, runs that way too.
bool beltLooksBackward(Level& level) {
    const auto& belt = dynamic_cast<const Group&>(level.sprites.all<Conveyor>().at(0)->view());
    bool isBackward = true;
    for (std::size_t i = 0; i < belt.childCount(); ++i)
        isBackward = isBackward && dynamic_cast<const AnimatedImage&>(belt.child(i)).sequence().ends_with("Negative");
    return isBackward;
}

// What the crusher named press reads of its switch.
std::string pressSays(Level& level) {
    return level.sprites.all<Crusher>().at(0)->properties.text("isTurnedOn", "absent");
}

TEST(ObjectChecks, TheEditorsTypedValuesAreReadAsTheirTypes) {
    struct Typed {
        MapEdit edit;
        std::function<void(Level& level)> expect;
    };
    const auto guard = [](Level& level) -> Sprite& { return *level.sprites.all<GuardBot>().at(0); };
    const std::vector<Typed> typed{
        // A switch counts as off for false, whether text or the editor's boolean.
        {set("guard", "teleport", "false"),
         [&](Level& level) { EXPECT_FALSE(guard(level).properties.has("teleport")); }},
        {set("guard", "teleport", false), [&](Level& level) { EXPECT_FALSE(guard(level).properties.has("teleport")); }},
        {set("guard", "teleport", true),
         [&](Level& level) { EXPECT_TRUE(guard(level).properties.isTrueText("teleport")); }},
        // One that is on unless it says otherwise keeps its false, in the one form.
        {set("press", "isTurnedOn", false), [](Level& level) { EXPECT_EQ(pressSays(level), "false"); }},
        {set("press", "isTurnedOn", "false"), [](Level& level) { EXPECT_EQ(pressSays(level), "false"); }},
        {set("press", "isTurnedOn", true), [](Level& level) { EXPECT_EQ(pressSays(level), "true"); }},
        {[](auto& map) { objectNamed(map, "press")["properties"].erase("isTurnedOn"); },
         [](Level& level) { EXPECT_EQ(pressSays(level), "true"); }},
        // One that counts by presence too.
        {set("blink", "design", "false"),
         [](Level& level) { EXPECT_FALSE(level.sprites.all<DisappearingPlatform>().at(0)->properties.has("design")); }},
        // A belt that is off keeps its picture from running backwards.
        {set("belt", "isOn", "true"), [](Level& level) { EXPECT_TRUE(beltLooksBackward(level)); }},
        {set("belt", "isOn", true), [](Level& level) { EXPECT_TRUE(beltLooksBackward(level)); }},
        {[](auto& map) { objectNamed(map, "belt")["properties"].erase("isOn"); },
         [](Level& level) { EXPECT_TRUE(beltLooksBackward(level)); }},
        {set("belt", "isOn", "false"), [](Level& level) { EXPECT_FALSE(beltLooksBackward(level)); }},
        {set("belt", "isOn", false), [](Level& level) { EXPECT_FALSE(beltLooksBackward(level)); }},
        // The editor's bool for a choice of true or false.
        {set("drop", "hasGravity", false),
         [](Level& level) { EXPECT_FALSE(level.sprites.all<WaterDrop>().at(0)->hasGravity); }},
        {set("drop", "hasGravity", true),
         [](Level& level) { EXPECT_TRUE(level.sprites.all<WaterDrop>().at(0)->hasGravity); }},
        {set("gunner", "timeBetweenShots", 1500), [](Level&) {}},
        {set("levelSettings-1", "startPosition", "back"), [](Level&) {}},
        {set("zone", "left", 1), [](Level&) {}},
        {set("gunner", "directionX", 1), [](Level&) {}},
        // The editor names an object by its number.
        {[](nlohmann::json& map) {
             objectNamed(map, "member")["properties"]["buttonName"] = objectNamed(map, "knob")["id"];
         },
         [](Level& level) { EXPECT_EQ(level.sprites.all<PatrolBot>().at(0)->properties.text("buttonName"), "knob"); }},
        // A switch of a tile or a layer, as one of an object.
        {setTile("stopAndWait", "false"),
         [](Level& level) {
             EXPECT_FALSE(level.ostrel.getMap()->tilesets.at(0).tileproperties.at(3)->has("stopAndWait"));
         }},
        {setTile("stopAndWait", true),
         [](Level& level) {
             EXPECT_TRUE(level.ostrel.getMap()->tilesets.at(0).tileproperties.at(3)->isTrueText("stopAndWait"));
         }},
        {setLayer("spriteLayer", "false"),
         [](Level& level) { EXPECT_FALSE(level.ostrel.getMap()->layer(1).isSpriteLayer()); }},
        // And by 0 an object property that names none.
        {set("member", "buttonName", 0),
         [](Level& level) { EXPECT_FALSE(level.sprites.all<PatrolBot>().at(0)->properties.has("buttonName")); }},
    };
    for (const Typed& row : typed) {
        Edited player(row.edit);
        ASSERT_THAT(player.reported(), IsEmpty());
        ASSERT_NE(player.level(), nullptr);
        row.expect(*player.level());
    }
}

// The game gives an object each property that it leaves out as its kind declares, as the baker does for a level.
TEST(ObjectChecks, APropertyLeftOutReadsAsItsKindDeclares) {
    using Named = std::map<std::string, std::string>;
    struct LeftOut {
        Named given;
        std::string kind;
        Named read;
    };
    const std::vector<LeftOut> rows{
        {{{"subType", "magnet"}},
         "magnet",
         {{"numMag", "1"}, {"orientation", "vertical"}, {"placement", "up"}, {"isOn", "1"}}},
        {{{"subType", "magnet"}, {"numMag", "2"}, {"placement", "down"}},
         "magnet",
         {{"numMag", "2"}, {"orientation", "vertical"}, {"placement", "down"}, {"isOn", "1"}}},
        {{{"subType", "dirtPile"}}, "dirtPile", {{"pileType", "2"}}},
        {{{"subType", "vat"}}, "vat", {{"vatType", "3"}}},
        {{{"subType", "flyBot"}}, "flyBot", {{"spoilLevel", "1"}}},
    };
    for (const LeftOut& row : rows) {
        Edited player(addBesideButton("left-out", row.given));
        ASSERT_THAT(player.reported(), IsEmpty()) << row.kind;
        ASSERT_NE(player.level(), nullptr);
        const Sprite* found = nullptr;
        for (const Sprite* sprite : player.level()->sprites.all<Sprite>()) {
            if (sprite->object.name == "left-out") found = sprite;
        }
        ASSERT_NE(found, nullptr) << row.kind;
        for (const auto& [name, value] : row.read)
            EXPECT_EQ(found->properties.text(name), value) << row.kind << " " << name;
    }
    // What a map of the editor once had to give: a level's opening script, and the camera's way of following.
    Edited player([](nlohmann::json& map) {
        objectNamed(map, "levelSettings-1")["properties"].erase("startScript");
        objectNamed(map, "camera-1")["properties"].erase("cameraType");
    });
    ASSERT_THAT(player.reported(), IsEmpty());
    ASSERT_NE(player.level(), nullptr);
    EXPECT_EQ(player.level()->levelSettings.startScript, "LevelStartAnimation");
}

// The world map is held to its own declarations, and a slip in it stops the game as it starts, as a damaged one does.
TEST(ObjectChecks, ASlipInTheWorldMapStopsTheGameAtStart) {
    using Tiles = std::function<void(nlohmann::json & tile)>;
    const std::pair<Tiles, std::string> slips[] = {
        {[](auto& tile) {
             tile["levelNumbr"] = tile["levelNumber"];
             tile.erase("levelNumber");
         },
         "levelNumbr: a tile has no such property; write levelNumber"},
        {[](auto& tile) { tile.erase("levelNumber"); },
         "levelNumber: a level's node, which has a worldNumber, needs it; give it the number of its level"},
        {[](auto& tile) { tile["isBossLevel"] = "yes"; }, "isBossLevel: \"yes\" is not a switch"},
    };
    const std::string shipped = drive::Driver().runtime().files().read(Folder::Resource, "map/level-select.json");
    for (const auto& [slip, said] : slips) {
        nlohmann::json map = nlohmann::json::parse(shipped);
        // The node of 1-2.
        for (nlohmann::json& tileset : map["tilesets"]) {
            if (!tileset.contains("tileproperties")) continue;
            for (auto& [id, tile] : tileset["tileproperties"].items()) {
                if (tile.value("worldNumber", "") == "1" && tile.value("levelNumber", "") == "2") slip(tile);
            }
        }
        const TemporaryFolder resources;
        Files({.resources = {resources.path()}}).write(Folder::Resource, "map/level-select.json", map.dump());
        EXPECT_THAT([&] { drive::Driver({.launch = {.resources = resources.path().string()}}); },
                    testing::ThrowsMessage<Failure>(HasSubstr("map/level-select.json: the tileset \"world-map marked")))
            << said;
        EXPECT_THAT([&] { drive::Driver({.launch = {.resources = resources.path().string()}}); },
                    testing::ThrowsMessage<Failure>(HasSubstr(said)));
    }
}

TEST(ObjectChecks, ARenamedPageRefusesTheLevelThatShowsItAsItLoads) {
    struct Rename {
        std::string scene;
        std::string from;
        std::string to;
        drive::LevelId level;
        std::string said;
    };
    const Rename renames[] = {
        // The last page of the last fight, which once was refused only after the boss was beaten.
        {"KSFight",
         "[text99_KS]",
         "[text100_KS]",
         {3, 9},
         "map/w3-l9.json: the trigger \"trigger-1\" at (1752, 648): type: the scene KSFight shows the page "
         "[text99_KS], "
         "which texts/dialogue/KSFight.txt lacks (its nearest is [text9_KS])"},
        // Of pages as near, the one that keeps more of its name, rather than a shorter one.
        {"JunkyardIntro",
         "[afterKelvoBesideRobotText5]",
         "[afterKelvoBesideRobotText55]",
         {1, 0},
         "the page [afterKelvoBesideRobotText5], which texts/dialogue/JunkyardIntro.txt lacks (its nearest is "
         "[afterKelvoBesideRobotText55])"},
        // A speech that lost its French, which would have been said in English.
        {"KSFight",
         "fr: VOICI MON LABO! | ESSUIE TES PIEDS, J'AI | CIRÉ LES ROCHERS.\n"
         "fr: TU AS CASSÉ MES GARDES. | C'ÉTAIT MON CADEAU | D'ANNIVERSAIRE!\n"
         "fr: TANT PIS. J'AI TOUS | LES {blue}CRISTAUX{white}. UNE | ÉNERGIE SANS FIN!\n"
         "fr: PLUS JAMAIS DE PANNE. | PLUS JAMAIS D'HEURE | DU DODO!\n",
         "",
         {3, 9},
         "texts/dialogue/KSFight.txt:3: [text1_KS] is written in en, es, pt, but not in fr, which the options offer: "
         "add its pages as rows that begin \"fr:\""},
        // A page of four lines, which once was refused only as its scene began, mid-level.
        {"RebelBaseFinale",
         "en: KELVO! IT'S CONFIRMED! | THE KID IS FINISHED. | GROUNDED FOR LIFE!",
         "en: KELVO! IT'S CONFIRMED! | THE KID IS FINISHED. | GROUNDED | FOR LIFE!",
         {3, 10},
         "texts/dialogue/RebelBaseFinale.txt:4: a page has at most three lines: start a new en: row for the rest"},
        // A | that ends the row leaves an empty line, whether or not the page has room for it.
        {"KSFight",
         "THE ROCKS POLISHED.",
         "THE ROCKS POLISHED. |",
         {3, 9},
         "texts/dialogue/KSFight.txt:4: en: the row ends with |, which leaves line 4 of the page empty: take it out"},
        // Told at start, and in the same words as the level loads, which say it once.
        {"KSFight",
         "WELCOME TO MY LAB!",
         "WELCOME\tTO MY LAB!",
         {3, 9},
         "texts/dialogue/KSFight.txt:4: en: no font has the \"<U+0009>\" of \"WELCOME<U+0009>TO MY LAB!\": write it "
         "with other signs"},
    };
    for (const Rename& rename : renames) {
        const TemporaryFolder resources;
        const Files files({.resources = {resources.path(), sourcePath("content")}});
        const std::string file = fmt::format("texts/dialogue/{}.txt", rename.scene);
        std::string speech = files.read(Folder::Resource, file);
        speech.replace(speech.find(rename.from), rename.from.size(), rename.to);
        Files({.resources = {resources.path()}}).write(Folder::Resource, file, speech);

        drive::Driver player({.launch = {.resources = resources.path().string()}, .level = rename.level});
        player.step(30);
        EXPECT_TRUE(Game::of(player.app()) == nullptr || Game::of(player.app())->level() == nullptr) << rename.to;
        EXPECT_THAT(player.reported(), testing::ElementsAre(HasSubstr(rename.said)));
    }
}

// A switch once counted as on for any text, false among them; now false is off, which no shipped map writes.
TEST(ObjectChecks, NoShippedMapWritesFalseToASwitch) {
    drive::Driver game;
    int switches = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("content/levels"))) {
        if (entry.path().extension() != ".level") continue;
        const std::string file = fmt::format("map/{}.json", entry.path().stem().string());
        const nlohmann::json map = nlohmann::json::parse(game.runtime().files().read(Folder::Resource, file));
        // The tiles and layers too.
        const bool isChart = entry.path().stem() == "level-select";
        const auto expectNoFalse = [&](const nlohmann::json& properties, kinds::MapPart part) {
            for (const auto& [name, value] : properties.items()) {
                const kinds::PropertyRule* rule = kinds::shippedDeclarations().holds(part, isChart).find(name);
                if (rule == nullptr || rule->type != kinds::PropertyRule::Type::Switch) continue;
                ++switches;
                EXPECT_NE(value, "false") << file << " " << name;
            }
        };
        for (const nlohmann::json& tileset : map["tilesets"]) {
            const nlohmann::json tiles = tileset.value("tileproperties", nlohmann::json::object());
            for (const auto& [id, properties] : tiles.items())
                expectNoFalse(properties, kinds::MapPart::Tile);
        }
        for (const nlohmann::json& layer : map["layers"])
            expectNoFalse(layer.value("properties", nlohmann::json::object()), kinds::MapPart::Layer);
        for (const nlohmann::json& layer : map["layers"]) {
            for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
                const nlohmann::json properties = object.value("properties", nlohmann::json::object());
                const kinds::Kind* kind = kinds::shippedDeclarations().kind(properties.value("subType", ""));
                if (kind == nullptr) continue;
                for (const auto& [name, value] : properties.items()) {
                    const kinds::PropertyRule* rule = kind->properties.find(name);
                    if (rule == nullptr || rule->type != kinds::PropertyRule::Type::Switch) continue;
                    ++switches;
                    EXPECT_NE(value, "false") << file << " " << object["name"] << " " << name;
                }
            }
        }
    }
    EXPECT_GT(switches, 0);
}

// What the map fuzzer has found, as a level's map and as a sub-map that its exit leads to. The seeds must pass the
// checks, or the fuzzer would start from maps that go no further than the first refusal.
TEST(ObjectChecks, TheMapFuzzersSeedsAndFindingsDoNoHarm) {
    ostrel::MapTrial trial;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("tests/fuzz/json"))) {
        const std::string bytes = *readFileIfPresent(entry.path());
        const std::string name = entry.path().filename().string();
        bool hasPassed = false;
        trial.run("map.json", bytes,
                  [&](const ostrel::Ostrel& ostrel) { hasPassed = checkObjectsOfTrial(ostrel, bytes); });
        EXPECT_TRUE(hasPassed || !name.starts_with("seed")) << name;
        EXPECT_TRUE(checkSubMapTrial(bytes) || name != "seed-level-objects") << name;
    }
    // A sub-map of brackets alone once took more calls than the stack holds. Like any sub-map that is not JSON, it is
    // refused as the level loads. It is made here: as a file among the others, it would have the fuzzer try inputs as
    // long as it.
    EXPECT_FALSE(checkSubMapTrial(std::string(1'000'000, '[')));
}

TEST(ObjectChecks, WhatTheDeclarationsNameTheGameHas) {
    for (const auto& [name, kind] : kinds::shippedDeclarations().kinds())
        EXPECT_TRUE(isKind(name)) << name;
    for (const auto& [name, script] : kinds::shippedDeclarations().scripts())
        EXPECT_NE(findScript(name), nullptr) << name;
}

// The game reads what the parts of a map hold as it starts, and the kinds and scripts as the first level loads: the
// two steps end where one whole reading does, and a kind that a set names is still looked for.
TEST(ObjectChecks, TheDeclarationsReadInTwoStepsAsInOne) {
    const auto namesOf = [](const kinds::Rules& rules) {
        std::vector<std::pair<std::string, kinds::PropertyRule::Type>> names;
        rules.forEach(
            [&](const std::string& name, const kinds::PropertyRule& rule) { names.emplace_back(name, rule.type); });
        return names;
    };
    const auto keysOf = [](const auto& map) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map)
            keys.push_back(key);
        return keys;
    };
    const kinds::Declarations whole(kinds::shippedSources());
    kinds::Declarations steps(kinds::shippedSources(), kinds::Declarations::Reading::MapParts);
    const auto holdTheSame = [&](const kinds::Declarations& read) {
        for (const bool isChart : {false, true}) {
            for (const auto part : {kinds::MapPart::Map, kinds::MapPart::Tileset, kinds::MapPart::Layer,
                                    kinds::MapPart::Tile, kinds::MapPart::Wall}) {
                EXPECT_EQ(namesOf(read.holds(part, isChart)), namesOf(whole.holds(part, isChart)))
                    << kinds::partName(part) << isChart;
            }
            EXPECT_THAT(namesOf(read.holds(kinds::MapPart::Layer, isChart)), Not(IsEmpty()));
        }
    };
    holdTheSame(steps);
    EXPECT_THAT(steps.kinds(), IsEmpty());
    steps.readRest();
    holdTheSame(steps);
    EXPECT_EQ(keysOf(steps.kinds()), keysOf(whole.kinds()));
    EXPECT_EQ(keysOf(steps.scripts()), keysOf(whole.scripts()));
    EXPECT_EQ(steps.legend().size(), whole.legend().size());
    for (const auto& [name, kind] : whole.kinds()) {
        EXPECT_EQ(namesOf(steps.kind(name)->properties), namesOf(kind.properties)) << name;
        EXPECT_EQ(steps.kind(name)->layout, kind.layout) << name;
    }

    // A line after a comment or a blank line goes on with the statement before them, in either reading.
    const kinds::Source noted[] = {{"k", "set sprite a:number\n// a note\n\n    b:number\n"
                                         "kind k 24x24 stand sprites : c:number\n// a note\n    d:number\n"
                                         "holds level map +sprite\n  e:number"}};
    kinds::Declarations notedSteps(noted, kinds::Declarations::Reading::MapParts);
    const std::vector<std::pair<std::string, kinds::PropertyRule::Type>> mapHolds = {
        {"a", kinds::PropertyRule::Type::Number},
        {"b", kinds::PropertyRule::Type::Number},
        {"e", kinds::PropertyRule::Type::Number}};
    EXPECT_EQ(namesOf(notedSteps.holds(kinds::MapPart::Map, false)), mapHolds);
    notedSteps.readRest();
    EXPECT_EQ(namesOf(notedSteps.kind("k")->properties), namesOf(kinds::Declarations(noted).kind("k")->properties));
    EXPECT_EQ(namesOf(notedSteps.kind("k")->properties).size(), 4);

    const kinds::Source lacking[] = {{"k", "set sprite other:object:b\nkind a 24x24 stand sprites"}};
    kinds::Declarations parts(lacking, kinds::Declarations::Reading::MapParts);
    EXPECT_THAT([&] { parts.readRest(); },
                testing::ThrowsMessage<Failure>(HasSubstr("k:1: an object names the kind \"b\", which is not there")));
}

TEST(ObjectChecks, TheDeclarationsSplitALineIntoWords) {
    using Words = std::vector<std::string>;
    const std::pair<std::string_view, std::optional<Words>> lines[] = {
        {" kind\ta  b\r", Words{"kind", "a", "b"}},
        {"say \"two words\" and\"glued\"on", Words{"say", "two words", "andgluedon"}},
        {"a // a note", Words{"a"}},
        {"// a note", Words()},
        {"a//b \"//\" \"\"", Words{"a//b", "//", ""}},
        {"a \"open", std::nullopt},
    };
    for (const auto& [line, words] : lines)
        EXPECT_EQ(kinds::wordsOf(line), words) << line;
}

TEST(ObjectChecks, AMistakeInTheDeclarationsNamesItsLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"kind a 24x24 stand sprites : speed:fast", "k:2: found \"fast\", expected one of: number switch"},
        {"kind a 24x24 stand sprites : speed:number=quick", "k:2: speed=quick: \"quick\" is not a number"},
        {"pages Nobody one two", "k:2: expected, after its script: pages SCRIPT PAGE..."},
        {"script S\nkind a 24x24 stand sprites\nstarts a b S", "k:4: expected, after its kind and script: starts"},
        {"kind a 24x24 stand sprites : \"speed", "k:2: a quote is left open"},
        {"kind a 24x24 stand sprites : scene:bgBoss||jyBoss", "k:2: scene: a choice is empty"},
        {"kind a 24x24 stand sprites : other:object:b", "k:2: an object names the kind \"b\", which is not there"},
        {"kind a 24x24 stand sprites : other:number:a", "k:2: found \"other:number:a\", expected name:object:KIND"},
    };
    for (const auto& [text, said] : mistakes) {
        const std::string declarations = "set sprite\n" + text;
        const kinds::Source sources[] = {{"k", declarations}};
        EXPECT_THAT([&] { kinds::Declarations{sources}; }, testing::ThrowsMessage<Failure>(HasSubstr(said))) << text;
    }
}

} // namespace
} // namespace dz
