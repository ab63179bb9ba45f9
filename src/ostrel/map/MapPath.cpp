/*
 * Splits map paths at the last slash, settles the name a map goes by, and holds the paths that a
 * map gives inside its base folder.
 */
#include "ostrel/map/MapPath.h"

#include "ostrel/map/MapFile.h"

#include <filesystem>

namespace dz::ostrel {
namespace {

constexpr std::size_t kLongestExtension = 6;

bool hasExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // In "town.backup1" seven characters follow the dot, so it counts as part of the name and
    // resolve still adds ".json".
    return dot != std::string_view::npos && fileName.size() - dot - 1 <= kLongestExtension;
}

} // namespace

MapPath MapPath::resolve(std::string_view path) {
    const std::string name = fileNameOf(path);
    if (!hasExtension(name)) return {std::string(path) + ".json", true};
    return {std::string(path), name.find(".json") != std::string::npos};
}

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string baseNameOf(std::string_view path) {
    const std::string name = fileNameOf(path);
    return hasExtension(name) ? name.substr(0, name.rfind('.')) : name;
}

std::string pathInside(std::string_view folder, std::string_view path, std::string_view field) {
    const std::filesystem::path whole = (std::filesystem::path(folder) / path).lexically_normal();
    // The empty test stands first because an empty path in an empty folder has no first part to
    // read. From "maps/", "../a.png" becomes "a.png" and passes; "../../a.png" still starts with
    // ".." and fails.
    if (path.empty() || whole.is_absolute() || *whole.begin() == ".." || path.find('\0') != std::string_view::npos) {
        failField(field, "must be a path inside the map's base folder");
    }
    return whole.generic_string();
}

} // namespace dz::ostrel
