#pragma once

#include "pictures/Canvas.h"

#include <string_view>

namespace dz::bake {

constexpr int kLetterAdvance = 4;

// Capitals of 3 x 5 pixels, for the labels of previews and for stencils on props.
Canvas lettering(std::string_view text, Pixel colour);

} // namespace dz::bake
