#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dz::bake {

// Turns a few lines of level source into the text of a map file. It is for tests, so it asks for no hero, camera or
// finish. Throws SourceError.
std::string bakeMap(std::string_view source);

// Turns a .level file into the text of a map file, refusing one that the game could not play. Throws SourceError.
std::string bakeLevelFile(const std::filesystem::path& file);

} // namespace dz::bake
