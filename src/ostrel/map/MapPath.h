#pragma once

#include <string>
#include <string_view>

namespace dz::ostrel {

// A map's path as the cache knows it, and the form that its file is in.
struct MapPath {
    std::string text;
    bool isJson = true;

    // A path without an extension gets ".json".
    static MapPath resolve(std::string_view path);
};

// Up to and including the last "/".
std::string folderOf(std::string_view path);
std::string fileNameOf(std::string_view path);
// The file name without its extension.
std::string baseNameOf(std::string_view path);
// A path that a map file gives, seen from `folder`. One that leaves the base folder is a Failure that names the field.
std::string pathInside(std::string_view folder, std::string_view path, std::string_view field);

} // namespace dz::ostrel
