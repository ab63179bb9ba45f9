#include "platform/display/Image.h"

namespace dz {

Image::Image(Runtime& runtime, ImageFrame frame, std::optional<Size> size)
    : Node(runtime), frame_(std::move(frame)), size_(size) {}

} // namespace dz
