#pragma once

#include "platform/physics/Physics.h"

namespace dz::ostrel {

// What the body of a tile or object is like unless its properties, or its layer's, say otherwise.
struct BodyDefaults {
    Fixture fixture;
    BodyType bodyType = BodyType::Static;
    bool isActive = true;
    bool isAwake = true;
};

} // namespace dz::ostrel
