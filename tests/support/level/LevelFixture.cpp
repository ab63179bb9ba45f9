/*
 * Bakes level source into map files in a temporary folder, then launches the game with that folder
 * as its resources. Unless told otherwise, the constructor goes on to step the game until play has
 * begun. The accessors throw when the scene or level is missing, so a test fails with a message
 * instead of a null pointer.
 */
#include "support/LevelFixture.h"

#include "app/App.h"
#include "maps/MapBaker.h"
#include "platform/files/Files.h"
#include "scenes/Game.h"
#include "util/Upgrades.h"

#include <algorithm>
#include <stdexcept>

namespace dz {
namespace {

constexpr int kMostFramesUntilPlay = 600;
constexpr int kFramesUntilAwake = 10;

void writeMap(const std::filesystem::path& folder, const std::string& name, std::string_view source) {
    const bool hasCamera = source.find("camera") != std::string_view::npos;
    const bool hasSettings = source.find("levelSettings") != std::string_view::npos;
    // A missing section goes in front, so a source with neither starts "camera", "levelSettings",
    // "grid". The search is for plain text, so either word anywhere in the source counts as its
    // section.
    const std::string whole =
        std::string(hasCamera ? "" : "camera\n").append(hasSettings ? "" : "levelSettings\n").append(source);
    Files({.resources = {folder}}).write(Folder::Resource, "map/" + name + ".json", bake::bakeMap(whole));
}

drive::DriverOptions prepare(const std::filesystem::path& folder, std::string_view source,
                             const FixtureOptions& options) {
    const auto [world, level] = options.level;
    // Level {1, 2} gives "w1-l2", and a sub-scene "cave" of it "w1-l2-cave". Level 0 is "intro" in
    // any world.
    const std::string asset = level == 0 ? "intro" : fmt::format("w{}-l{}", world, level);
    writeMap(folder, asset, source);
    for (const auto& [name, subScene] : options.subScenes)
        writeMap(folder, asset + "-" + name, subScene);
    return {.launch = {.device = options.device, .resources = folder.string(), .host = options.host},
            .level = options.level,
            .isSketch = true,
            .skipsStartScripts = !options.playsStartScript || source.find("levelSettings") == std::string_view::npos};
}

} // namespace

// TemporaryFolder is the first base, so path() is ready here, and prepare() has written the maps
// before the Driver launches.
LevelFixture::LevelFixture(std::string_view source, const FixtureOptions& options)
    : Driver(prepare(path(), source, options)) {
    // Returns before level() is asked for, which throws while there is no level.
    if (!options.waitsForPlay) return;
    level().dt = options.dt;
    if (!stepUntil([this] { return game().isPlaying(); }, kMostFramesUntilPlay))
        throw std::runtime_error("the level never started");
    step(kFramesUntilAwake);
}

Game& LevelFixture::game() {
    Game* scene = Game::of(app());
    if (scene == nullptr) throw std::runtime_error("the Game scene is gone");
    return *scene;
}

Level& LevelFixture::level() {
    // The latest report most likely tells why the level failed to load, so it becomes the message.
    if (game().level() == nullptr) throw std::runtime_error(reported().empty() ? "no level" : reported().back());
    return *game().level();
}

void LevelFixture::give(Ability ability) {
    app().upgrades().buyItem(ability);
    hero().equipItem(ability);
}

bool LevelFixture::hasPlayed(std::string_view soundStem) const {
    return std::find(soundsPlayed().begin(), soundsPlayed().end(), soundStem) != soundsPlayed().end();
}

} // namespace dz
