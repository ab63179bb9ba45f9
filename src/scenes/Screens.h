#pragma once

#include "ui/LabelPlace.h"

namespace dz {

class App;

// Tells the scene manager how to make every screen and overlay of the game, and refuses a translated label that would
// run out of its place on one of them.
void registerScreens(App& app);
// The places of the screens' labels.
LabelPlaces labelPlaces(const App& app);
// Loads what the title, the tally and the world map cannot do without, and what every level needs besides, so that a
// file among them that is missing or refused from its header ends the game at start, in one line that names it. Their
// pictures are only checked, and decoded when they are first asked for.
void requireScreenFiles(App& app);

} // namespace dz
