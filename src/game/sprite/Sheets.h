#pragma once

#include "platform/display/ImageFrame.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace dz {

class Runtime;

// For the few level objects whose art is a file of its own and in no atlas.

ImageFrame loadPicture(Runtime& runtime, std::string_view path);
// The cells of a picture, row by row. A picture with fewer than `fewest` is a Failure that names it.
std::vector<ImageFrame> loadSheet(Runtime& runtime, std::string_view path, Size cell, std::size_t fewest = 1);

} // namespace dz
