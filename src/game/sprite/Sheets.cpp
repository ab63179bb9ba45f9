/*
 * Loads a picture through the runtime's texture store and cuts it into equal cells, checking their
 * number at load time so that a caller can index up to the count it asked for.
 */
#include "game/sprite/Sheets.h"

#include "platform/Runtime.h"
#include "platform/core/Counted.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"

namespace dz {

ImageFrame loadPicture(Runtime& runtime, std::string_view path) {
    return runtime.display().textures().load(path);
}

std::vector<ImageFrame> loadSheet(Runtime& runtime, std::string_view path, Size cell, std::size_t fewest) {
    std::vector<ImageFrame> cells = cutGrid(loadPicture(runtime, path), {.frameWidth = static_cast<int>(cell.width),
                                                                         .frameHeight = static_cast<int>(cell.height)});
    // With fewest at 4, a picture of 3 cells throws, while one of 5 returns all 5.
    if (cells.size() < fewest) {
        throw Failure(fmt::format("the picture {} holds {} of {} x {}, fewer than the {} drawn from it", path,
                                  counted(cells.size(), "cell"), cell.width, cell.height, fewest));
    }
    return cells;
}

} // namespace dz
