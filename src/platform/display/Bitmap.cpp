/*
 * Guards the loading of pictures by turning an undrawable size or an absent file into a Failure
 * with the file's path.
 */
#include "platform/display/Bitmap.h"

#include "platform/core/Failure.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

#include <optional>
#include <string_view>
#include <utility>

namespace dz {

// The sizes are doubles, so a header's value too large for an int is compared as it stands. 4096
// passes, 4097 is refused.
void refuseUndrawable(const std::filesystem::path& file, double width, double height) {
    const auto refuse = [&](std::string_view why) {
        throw Failure(fmt::format("cannot read the picture {}: it is {} x {}, {}", file.string(), width, height, why));
    };
    if (width < 1 || height < 1) refuse("with no pixels to draw");
    if (width > kLargestPictureSide || height > kLargestPictureSide)
        refuse(fmt::format("larger than the {} x {} that can be drawn", kLargestPictureSide, kLargestPictureSide));
}

std::string readPictureFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = readFileIfPresent(file);
    if (!bytes) throw Failure("cannot read the picture " + file.string() + ": there is no such file");
    return std::move(*bytes);
}

} // namespace dz
