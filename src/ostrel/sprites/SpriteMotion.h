#pragma once

#include "ostrel/MapSprite.h"

// Requests to move a sprite. The steps of a queued move are taken by the `SpriteWalk`.
namespace dz::ostrel {

class MapView;

// At once. A queued move goes on from the new place.
void placeSprite(const MapView& view, MapSprite& sprite, Vec2 levelPos);
void queueMove(const MapView& view, MapSprite& sprite, SpriteMoveRequest request);
void cancelMove(MapSprite& sprite, bool callsHandler);
// Takes one step of the queued move; after the last, calls the handler.
void stepMove(MapSprite& sprite, bool isIsometric);

} // namespace dz::ostrel
