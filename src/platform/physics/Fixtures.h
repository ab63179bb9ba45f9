#pragma once

#include "platform/physics/Physics.h"

struct b2Vec2;

namespace dz {

b2Vec2 toMetres(Vec2 point);
Vec2 fromMetres(b2Vec2 point);

// Gives the body the piece that `fixture` describes. Box2D aborts on a polygon that has no area or too many corners,
// and map files may hold either, so the one is left out and the other cut into a fan. A piece of absurd size is left
// out too.
void attach(b2Body& body, const Fixture& fixture, const Node& node);

} // namespace dz
