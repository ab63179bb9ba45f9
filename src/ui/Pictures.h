#pragma once

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "spritesheets/Atlas.h"

namespace dz {

class App;

inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTopRight{1, 0};

// Puts a picture on top of the group, with its anchor point at that place.
Image& addPicture(Group& group, const ImageFrame& frame, Vec2 at, Vec2 anchor = {0.5, 0.5});
// Half black over the whole screen.
RectShape& addDim(const App& app, Group& group);

} // namespace dz
