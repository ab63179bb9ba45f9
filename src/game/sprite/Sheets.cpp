#include "game/sprite/Sheets.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"

namespace dz {

ImageFrame loadPicture(Runtime& runtime, std::string_view path) {
    return runtime.display().textures().load(path);
}

std::vector<ImageFrame> loadSheet(Runtime& runtime, std::string_view path, Size cell) {
    return cutGrid(loadPicture(runtime, path),
                   {.frameWidth = static_cast<int>(cell.width), .frameHeight = static_cast<int>(cell.height)});
}

} // namespace dz
