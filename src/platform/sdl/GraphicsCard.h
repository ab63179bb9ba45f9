#pragma once

#include "platform/sdl/Sdl.h"

namespace dz {

// Whether SDL's renderer would draw the window on a graphics card, or on the processor at a renderer's cost.
bool drawsOnGraphicsCard(SDL_Window* window);

} // namespace dz
