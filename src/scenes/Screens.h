#pragma once

#include "ui/LabelPlace.h"
#include "util/Localization.h"

namespace dz {

class App;

// Tells the scene manager how to make every screen and overlay of the game, and refuses a key of the translations that
// nothing asks for, or a translated label that would run out of its place on one of them.
void registerScreens(App& app);
// The places of the screens' labels.
LabelPlaces labelPlaces(const App& app);
// Every key that the game asks the translations for: the labels', the alerts', and the few that the file keeps for
// screens that this game does not show.
TextKeys textKeys(const LabelPlaces& places);
// Loads what the title, the tally and the world map cannot do without, and what every level needs besides, so that a
// file among them that is missing or refused from its header ends the game at start, in one line that names it. Their
// pictures are only checked, and decoded when they are first asked for.
void requireScreenFiles(App& app);

} // namespace dz
