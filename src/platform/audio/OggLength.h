#pragma once

#include <filesystem>
#include <string_view>

namespace dz {

// The playing time in milliseconds of the Ogg Vorbis file `file` that holds `bytes`, read from its first and last page
// without decoding it. Throws a Failure that names the file, also for a rate or length that no sound has.
double oggLength(std::string_view bytes, const std::filesystem::path& file);

} // namespace dz
