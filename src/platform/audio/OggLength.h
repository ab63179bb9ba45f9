#pragma once

#include <filesystem>

namespace dz {

// The playing time of an Ogg Vorbis file in milliseconds, read from its first and last page without decoding it.
// Throws a Failure that names the file.
double oggLength(const std::filesystem::path& file);

} // namespace dz
