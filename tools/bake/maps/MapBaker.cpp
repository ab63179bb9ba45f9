/*
 * Bakes level text into the JSON of a map: OpenLevel reads and plans a level, chooseTiles picks
 * its tiles and writeMapJson writes the result. bakeLevelFile also checks the plan before tiles
 * are chosen, and can open the level file beyond an exit to learn its start positions.
 */
#include "maps/MapBaker.h"

#include "maps/OpenLevel.h"
#include "maps/TileLayers.h"

#include <algorithm>

namespace dz::bake {
namespace {

const std::filesystem::path kContent = DZ_CONTENT_DIR;

// "w1-l2-cave" is a scene of the level "w1-l2".
std::string levelOf(const std::string& mapName) {
    // Cuts at the second dash. Where there is none, find gives npos and the whole name stays, so
    // "w1-l2" is its own level.
    return mapName.substr(0, mapName.find('-', mapName.find('-') + 1));
}

std::set<std::string> arrivalsBeyond(const std::filesystem::path& file, const MapObject& exit) {
    const std::string scene = exit.property("sceneName");
    const auto target = file.parent_path() /
                        fmt::format("{}{}{}.level", levelOf(file.stem().string()), scene.empty() ? "" : "-", scene);
    if (!std::filesystem::exists(target)) {
        // The scenes that there are, and the main map for a scene's exit.
        const std::string level = levelOf(file.stem().string());
        std::vector<std::string> scenes;
        if (file.stem() != level) scenes.emplace_back();
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            const std::string stem = entry.path().stem().string();
            // The dash keeps "w1-l20" from passing for a scene of "w1-l2".
            if (entry.path().extension() == ".level" && stem.starts_with(level + "-"))
                scenes.push_back(stem.substr(level.size() + 1));
        }
        std::sort(scenes.begin() + (file.stem() != level ? 1 : 0), scenes.end());
        const std::string nearest = kinds::nearestName(scene, scenes);
        exit.fail(fmt::format("there is no {}; {}", target.filename().string(),
                              scenes.empty()    ? "make it, or lead back to the main map with an empty sceneName"
                              : nearest.empty() ? "write nothing, for the main map"
                                                : fmt::format("write {}", nearest)));
    }
    // Opening plans the other level but does not check its exits, so two maps that lead to each
    // other do not open each other for ever.
    const OpenLevel beyond(readLevelLines(target));
    std::set<std::string> names;
    for (const MapObject& object : beyond.plan.objects) {
        if (object.is("startPosition")) names.insert(object.property("positionName"));
    }
    return names;
}

} // namespace

// Each member is built from those before it: the source needs the standing legend, and the
// tilesets need the place. The plan holds kinds and tilesets by reference, so they must live as
// long as it does.
OpenLevel::OpenLevel(const std::vector<SourceLine>& lines)
    : kinds(kContent / "levels" / "kinds"), source(LevelSource::read(lines, kinds.legend())),
      tilesets(kContent / "tilesets", source.place), plan(planLevel(source, kinds, tilesets)) {}

std::vector<SourceLine> readLevelLines(const std::filesystem::path& file) {
    std::vector<SourceLine> lines = readSource(file);
    if (lines.empty()) throw SourceError(fmt::format("{}: is empty", file.string()));
    return lines;
}

std::string bakeMap(std::string_view source) {
    std::vector<SourceLine> lines;
    for (const std::string& text : splitAt(source, '\n'))
        lines.push_back({"level", static_cast<int>(lines.size()) + 1, text});
    const OpenLevel level(lines);
    return writeMapJson(level.plan, chooseTiles(level.plan));
}

std::string bakeLevelFile(const std::filesystem::path& file) {
    const OpenLevel level(readLevelLines(file));
    // A chart skips only this check; its exits are still looked up.
    if (!level.source.isChart) checkPlayable(level.plan);
    checkExits(level.plan, [&](const MapObject& exit) { return arrivalsBeyond(file, exit); });
    return writeMapJson(level.plan, chooseTiles(level.plan));
}

} // namespace dz::bake
