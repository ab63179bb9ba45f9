#pragma once

#include "pictures/Canvas.h"

#include <filesystem>

namespace dz::bake {

// Writes the stored area of the canvas.
void writePng(const std::filesystem::path& path, const Canvas& canvas);

} // namespace dz::bake
