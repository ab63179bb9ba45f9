/*
 * Gathers objects, copied from a loaded map or made by hand as one exit, and runs checkObjects on
 * them with scene names, script pages and a sub-map reader that are fixed here. A Failure is a
 * refusal and comes back as false; any other exception goes on to the caller.
 */
#include "fuzz/ObjectCheckTrial.h"

#include "game/level/ObjectChecks.h"
#include "ostrel/map/JsonMap.h"
#include "ostrel/map/Preparation.h"
#include "platform/core/Failure.h"

#include <optional>

namespace dz {
namespace {

bool check(std::vector<ostrel::ObjectRecord>& objects, std::string_view bytes) {
    // The bytes are also the map that the exit leads to, read as its own load reads it.
    std::optional<ostrel::MapRecord> subMap;
    const auto readMap = [&](const std::string& /*path*/) -> const ostrel::MapRecord* {
        // The record is kept outside the lambda, so the pointer handed back outlives the call; the
        // next call replaces it.
        subMap = ostrel::prepareMap(ostrel::readJsonMap(bytes, "map"), true);
        return &*subMap;
    };
    const auto sceneNames = [] { return std::vector<std::string>{"cave"}; };
    const auto pagesOf = [](const std::string& /*script*/, bool /*isQuick*/) { return std::vector<std::string>{"1"}; };
    try {
        checkObjects(objects, {.mapFile = "map/trial.json",
                               .asset = "trial",
                               .readMap = readMap,
                               .sceneNames = sceneNames,
                               .pagesOf = pagesOf});
    } catch (const Failure&) {
        return false;
    }
    return true;
}

} // namespace

bool checkObjectsOfTrial(const ostrel::Ostrel& loaded, std::string_view bytes) {
    std::vector<ostrel::ObjectRecord> objects;
    // Layers count from 1, so the last one is size() itself.
    for (std::size_t layer = 1; layer <= loaded.getLayers().size(); ++layer) {
        // The checks get copies, as they take the list by a reference that they may write to.
        for (const auto& object : loaded.getObject({.layer = static_cast<int>(layer)}))
            objects.push_back(*object);
    }
    return check(objects, bytes);
}

bool checkSubMapTrial(std::string_view bytes) {
    // Its sceneName is the one name that check() lists as a scene.
    ostrel::ObjectRecord exit{.name = "exit", .type = "sprite", .x = 24, .y = 24, .width = 24, .height = 48};
    exit.properties.set("subType", std::string("sceneExit"));
    exit.properties.set("sceneName", std::string("cave"));
    exit.properties.set("startPositionName", std::string("mouth"));
    std::vector<ostrel::ObjectRecord> objects{exit};
    return check(objects, bytes);
}

} // namespace dz
