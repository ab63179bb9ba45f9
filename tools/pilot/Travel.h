#pragma once

#include "pilot/Flight.h"

namespace dz::pilot {

// From a tally or the world map into that level, by tapping what a player would tap. Tips and prompts on the way are
// closed. It returns when the hero can be steered.
void travelTo(Flight& flight, drive::LevelId level);

} // namespace dz::pilot
