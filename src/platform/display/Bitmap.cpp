#include "platform/display/Bitmap.h"

#include "platform/core/Failure.h"

#include <fmt/core.h>

namespace dz {

void refuseOversized(const std::filesystem::path& file, double width, double height) {
    if (width <= kLargestPictureSide && height <= kLargestPictureSide) return;
    throw Failure(fmt::format("cannot read the picture {}: it is {} x {}, larger than the {} x {} that can be drawn",
                              file.string(), width, height, kLargestPictureSide, kLargestPictureSide));
}

} // namespace dz
