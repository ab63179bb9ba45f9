/*
 * Flattens one snapshot of the game into a line of JSON. The same keys appear in the same order
 * whether or not a level is on screen, with null for most of what does not apply, and the sprites
 * are added on request.
 */
#include "drive/Trace.h"

#include "app/App.h"
#include "drive/LevelSnapshot.h"
#include "platform/scenes/SceneManager.h"

#include <nlohmann/json.hpp>

namespace dz::drive {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json nameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

Json toJson(const LevelSnapshot::Hero& hero) {
    return {{"x", hero.position.x}, {"y", hero.position.y}, {"vx", hero.velocity.x}, {"vy", hero.velocity.y},
            {"hp", hero.hp},        {"water", hero.water},  {"parts", hero.parts},   {"sequence", hero.sequence}};
}

Json toJson(const std::vector<LevelSnapshot::Sprite>& sprites) {
    // Made an array at once, so that a level without sprites gives [] and not null.
    Json list = Json::array();
    for (const auto& [type, name, position] : sprites)
        list.push_back({{"type", type}, {"name", name}, {"x", position.x}, {"y", position.y}});
    return list;
}

} // namespace

std::string traceLine(App& app, bool withSprites) {
    const std::optional<LevelSnapshot> found = snapshotLevel(app, withSprites);
    // Stands in outside a level, so that the fields can be read without a check; "playing" is then
    // false, not null.
    const LevelSnapshot none;
    const LevelSnapshot& snapshot = found ? *found : none;
    Json line{{"frame", app.runtime().frameCount()},
              {"scene", nameOrNull(app.scenes().currentName())},
              {"overlay", nameOrNull(app.scenes().overlayName())},
              {"level", found ? Json(fmt::format("{}-{}", snapshot.level.world, snapshot.level.level)) : Json()},
              {"playing", snapshot.isPlaying},
              {"outcome", orNull(snapshot.outcome)},
              {"gearsFound", found ? Json(snapshot.gearsFound) : Json()},
              {"timeLeft", orNull(snapshot.timeLeft)},
              {"hero", snapshot.hero ? toJson(*snapshot.hero) : Json()}};
    if (withSprites) line["sprites"] = toJson(snapshot.sprites);
    // An indent of -1 keeps everything on one line. Text that is not valid UTF-8 gets replacement
    // characters, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace dz::drive
