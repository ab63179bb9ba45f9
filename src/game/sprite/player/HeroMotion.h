#pragma once

#include "platform/boxes/Contact.h"

namespace dz {

class Player;
class Sprite;

// One frame of the hero's physics: constant walking speed, instant stops, half-step gravity with a capped step.
void stepHeroMotion(Player& hero);

// How the hero meets each kind of thing. The order of the tests matters, since an object may be of several kinds.
Response heroResponseTo(const Player& hero, Sprite& other);

} // namespace dz
