#pragma once

#include "platform/core/Geometry.h"

#include <memory>

namespace dz {

class Texture;

// One drawable picture: a rectangle of a texture, which it keeps loaded. A trimmed frame stands at `offset` inside its
// full `size`.
struct ImageFrame {
    std::shared_ptr<const Texture> texture;
    Rect source;
    Vec2 offset;
    Size size;
};

} // namespace dz
