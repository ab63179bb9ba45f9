/*
 * Holds a picture's frame, size and tint, and paints it as a plain box unless a corner has been
 * moved, which takes the quad path.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace dz {

Image::Image(Runtime& runtime, ImageFrame frame, std::optional<Size> size)
    : Node(runtime), frame_(std::move(frame)), size_(size) {}

void Image::paint(const Painter& painter) const {
    const Rect box = localBounds().value_or(Rect{});
    if (cornerOffsets == std::array<Vec2, 4>{})
        painter.drawFrame(frame_, box, tint_, effect);
    else
        painter.drawQuad(frame_, box, cornerOffsets, tint_, effect);
}

} // namespace dz
