#include "maps/MapBaker.h"

#include "maps/OpenLevel.h"
#include "maps/TileLayers.h"

namespace dz::bake {
namespace {

const std::filesystem::path kContent = DZ_CONTENT_DIR;

// "w1-l2-cave" is a scene of the level "w1-l2".
std::string levelOf(const std::string& mapName) {
    return mapName.substr(0, mapName.find('-', mapName.find('-') + 1));
}

std::set<std::string> arrivalsBeyond(const std::filesystem::path& file, const MapObject& exit) {
    const std::string scene = exit.property("sceneName");
    const auto target = file.parent_path() /
                        fmt::format("{}{}{}.level", levelOf(file.stem().string()), scene.empty() ? "" : "-", scene);
    if (!std::filesystem::exists(target)) exit.fail(fmt::format("there is no {}", target.filename().string()));
    const OpenLevel beyond(readLevelLines(target));
    std::set<std::string> names;
    for (const MapObject& object : beyond.plan.objects) {
        if (object.is("startPosition")) names.insert(object.property("positionName"));
    }
    return names;
}

} // namespace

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
    if (!level.source.isChart) checkPlayable(level.plan);
    checkExits(level.plan, [&](const MapObject& exit) { return arrivalsBeyond(file, exit); });
    return writeMapJson(level.plan, chooseTiles(level.plan));
}

} // namespace dz::bake
