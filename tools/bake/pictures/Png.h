#pragma once

#include "pictures/Canvas.h"

#include <filesystem>

namespace dz::bake {

// Writes the stored area of the canvas.
void writePng(const std::filesystem::path& path, const Canvas& canvas);

// The colours read belong to no ramp.
Canvas readPng(const std::filesystem::path& path);

} // namespace dz::bake
