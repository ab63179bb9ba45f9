#pragma once

namespace dz {

class Level;

// Starts the tip about buying or switching abilities, if the player is ready for one and has not seen it.
void startDueTutorial(Level& level);

} // namespace dz
