#pragma once

#include "pictures/Arguments.h"
#include "pictures/Script.h"

namespace dz::bake {

// The shape that the command draws, or nothing if it is not a shape.
std::optional<Canvas> drawShape(std::string_view command, Arguments& arguments);

// A hand-drawn grid of digits (tones of its ramp) and keyed letters.
Canvas drawGrid(const std::vector<SourceLine>& rows, Arguments& arguments);

// The variable that holds the colour of a grid letter.
std::string keyVariable(char letter);

} // namespace dz::bake
