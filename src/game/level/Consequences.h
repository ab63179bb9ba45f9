#pragma once

#include "platform/boxes/Contact.h"

namespace dz {

class Player;
class Sprite;

// What follows from the contacts of a finished move. The hero lands, stops at walls and ceilings, and tells whatever he
// touched; an enemy or its shot hurts the hero, lands, dies in kill volumes and turns at walls.
void applyHeroContacts(Player& hero, const Contacts& contacts);
void applyEnemyContacts(Sprite& enemy, const Contacts& contacts);

} // namespace dz
