#include "app/App.h"
#include "game/level/KindTable.h"
#include "game/sprite/enemies/GuardBot.h"
#include "game/sprite/enemies/PatrolBot.h"
#include "game/sprite/obstacles/Crusher.h"
#include "game/sprite/obstacles/Platform.h"
#include "kinds/Declarations.h"
#include "maps/MapBaker.h"
#include "model/GameData.h"
#include "platform/core/Failure.h"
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

// A level of 1-2 with a cave, and something of each kind of property to slip in.
constexpr const char* kMain = R"(camera
levelSettings startScript=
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
)";
constexpr const char* kCave = R"(camera
levelSettings startScript=
grid
..........
.P........
##########
end
startPosition 3,1 positionName=mouth
sceneExit 9,0 1x2 name=way sceneName= startPositionName=back
)";

using MapEdit = std::function<void(nlohmann::json& map)>;

nlohmann::json& objectNamed(nlohmann::json& map, std::string_view name) {
    for (nlohmann::json& layer : map["layers"]) {
        for (nlohmann::json& object : layer["objects"]) {
            if (object["name"] == name) return object;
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

// The level 1-2 with its maps edited as in the editor, and played for a few frames. Without an edit of the cave, the
// folder holds the main map alone, and the cave is the game's own.
class Edited : private TemporaryFolder, public drive::Driver {
public:
    Edited(
        const MapEdit& main, const MapEdit& cave = [](nlohmann::json&) {})
        : Driver({.launch = {.resources = write(main, cave)}, .level = drive::LevelId{1, 2}, .isSketch = true}) {
        step(30);
    }

    Level* level() {
        Game* game = Game::of(app());
        return game == nullptr ? nullptr : game->level();
    }

private:
    std::string write(const MapEdit& main, const MapEdit& cave) {
        for (const auto& [name, source, edit] :
             {std::tuple{"w1-l2", kMain, main}, std::tuple{"w1-l2-cave", kCave, cave}}) {
            if (!edit) continue;
            nlohmann::json map = nlohmann::json::parse(bake::bakeMap(source));
            edit(map);
            Files({.resources = {path()}}).write(Folder::Resource, fmt::format("map/{}.json", name), map.dump());
        }
        return path().string();
    }
};

TEST(ObjectChecks, ASlipInAPropertyRefusesTheLevelWithWhatToWrite) {
    struct Slip {
        MapEdit main;
        MapEdit cave;
        std::string said;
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
         "timeBetweenShot: a patrolBotGunner has no such property; write timeBetweenShots"},
        {rename("belt", "speed", "Speed"), none, "Speed: a conveyor has no such property; write speed"},
        {set("belt", "speed", "-0,7"), none, "speed: \"-0,7\" is not a number; write \"-0.7\", with a point"},
        {set("guard", "teleport", "yes"), none, "teleport: \"yes\" is not a switch; write true or false"},
        {set("press", "isTurnedOn", "yes"), none, "isTurnedOn: \"yes\" is not a switch; write true or false"},
        {set("gunner", "directionX", "left"), none, "directionX: \"left\" is none of its choices; write one of: 1 -1"},
        {set("exit", "sceneName", "cav"), none,
         "the sceneExit \"exit\" at (576, 0): sceneName: the level has no map map/w1-l2-cav.json; write cave"},
        {set("exit", "sceneName", "cav"), nullptr,
         "the sceneExit \"exit\" at (576, 0): sceneName: the level has no map map/w1-l2-cav.json; write cave"},
        {set("exit", "startPositionName", "mout"), none,
         "startPositionName: map/w1-l2-cave.json has no startPosition of the positionName \"mout\"; write mouth"},
        {rename("exit", "startPositionName", "startPosition"), none,
         "startPosition: a sceneExit has no such property; write startPositionName"},
        {none, set("way", "startPositionName", "bak"),
         "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): startPositionName: map/w1-l2.json has no "
         "startPosition of the positionName \"bak\"; write back"},
        // The same, in a map that holds what only the general reader reads.
        {none,
         [](nlohmann::json& map) {
             set("way", "startPositionName", "bak")(map);
             map["properties"]["note"] = "two\nlines";
         },
         "map/w1-l2-cave.json: the sceneExit \"way\" at (216, 0): startPositionName: map/w1-l2.json has no"},
        {set("member", "updateGroupName", "pak"), none,
         "updateGroupName: no updater has the groupName \"pak\"; write pack"},
        {set("member", "buttonName", "knobb"), none, "buttonName: no object has the name \"knobb\"; write knob"},
        {set("runner", "script", "SpawnFlyBots2"), none,
         "script: there is no script \"SpawnFlyBots2\"; write SpawnFlyBots"},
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
        {set("wire", "buttonName", 0), none,
         "buttonName: it names nothing, and a groupButton needs it; write the name of an object of the map"},
    };
    for (const Slip& slip : slips) {
        Edited player(slip.main, slip.cave);
        EXPECT_EQ(player.level(), nullptr) << slip.said;
        ASSERT_EQ(player.reported().size(), 1U) << slip.said;
        EXPECT_THAT(player.reported().front(), HasSubstr(slip.said));
        ASSERT_NE(player.runtime().services().alert(), nullptr);
        EXPECT_EQ(player.runtime().services().alert()->message, player.reported().front());
        // Not even an attempt is counted.
        EXPECT_EQ(player.app().gameData().saveData.levelsPlayed, 0) << slip.said;
    }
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
         [](Level& level) { EXPECT_EQ(pressSays(level), "absent"); }},
        // One that counts by presence too.
        {set("blink", "design", "false"),
         [](Level& level) { EXPECT_FALSE(level.sprites.all<DisappearingPlatform>().at(0)->properties.has("design")); }},
        {set("gunner", "timeBetweenShots", 1500), [](Level&) {}},
        {set("gunner", "directionX", 1), [](Level&) {}},
        // The editor names an object by its number.
        {[](nlohmann::json& map) {
             objectNamed(map, "member")["properties"]["buttonName"] = objectNamed(map, "knob")["id"];
         },
         [](Level& level) { EXPECT_EQ(level.sprites.all<PatrolBot>().at(0)->properties.text("buttonName"), "knob"); }},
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

TEST(ObjectChecks, ARenamedPageOfTheLastFightRefusesItsLevelAsItLoads) {
    const TemporaryFolder resources;
    const Files files({.resources = {resources.path(), sourcePath("content")}});
    std::string speech = files.read(Folder::Resource, "texts/dialogue/KSFight.txt");
    speech.replace(speech.find("[text99_KS]"), 11, "[text100_KS]");
    Files({.resources = {resources.path()}}).write(Folder::Resource, "texts/dialogue/KSFight.txt", speech);

    drive::Driver player({.launch = {.resources = resources.path().string()}, .level = drive::LevelId{3, 9}});
    player.step(30);
    EXPECT_TRUE(Game::of(player.app()) == nullptr || Game::of(player.app())->level() == nullptr);
    EXPECT_THAT(player.reported(),
                testing::ElementsAre(HasSubstr("map/w3-l9.json: the trigger \"trigger-1\" at (1752, 648): type: the "
                                               "scene KSFight shows the page [text99_KS], which "
                                               "texts/dialogue/KSFight.txt lacks")));
}

// A switch once counted as on for any text, false among them; now false is off, which no shipped map writes.
TEST(ObjectChecks, NoShippedMapWritesFalseToASwitch) {
    drive::Driver game;
    int switches = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("content/levels"))) {
        if (entry.path().extension() != ".level") continue;
        const std::string file = fmt::format("map/{}.json", entry.path().stem().string());
        const nlohmann::json map = nlohmann::json::parse(game.runtime().files().read(Folder::Resource, file));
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

TEST(ObjectChecks, WhatTheDeclarationsNameTheGameHas) {
    for (const auto& [name, kind] : kinds::shippedDeclarations().kinds())
        EXPECT_TRUE(isKind(name)) << name;
    for (const auto& [name, script] : kinds::shippedDeclarations().scripts())
        EXPECT_NE(findScript(name), nullptr) << name;
}

TEST(ObjectChecks, AMistakeInTheDeclarationsNamesItsLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"kind a 24x24 stand sprites : speed:fast", "k:2: found \"fast\", expected one of: number switch"},
        {"kind a 24x24 stand sprites : speed:number=quick", "k:2: speed=quick: \"quick\" is not a number"},
        {"pages Nobody one two", "k:2: expected, after its script: pages SCRIPT PAGE..."},
        {"script S\nkind a 24x24 stand sprites\nstarts a b S", "k:4: expected, after its kind and script: starts"},
        {"kind a 24x24 stand sprites : \"speed", "k:2: a quote is left open"},
    };
    for (const auto& [text, said] : mistakes) {
        const std::string declarations = "set sprite\n" + text;
        const kinds::Source sources[] = {{"k", declarations}};
        EXPECT_THAT([&] { kinds::Declarations{sources}; }, testing::ThrowsMessage<Failure>(HasSubstr(said))) << text;
    }
}

} // namespace
} // namespace dz
