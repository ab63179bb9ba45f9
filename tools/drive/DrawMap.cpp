#include "drive/DrawMap.h"

#include "ostrel/MapRecord.h"
#include "ostrel/Ostrel.h"
#include "platform/Runtime.h"
#include "platform/core/Failure.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"

#include <cmath>

namespace dz::drive {
namespace {

constexpr double kMostPixels = 1 << 28;

// On the screen, where an isometric map is a diamond.
Rect boundsOfMap(const ostrel::Ostrel& engine) {
    const ostrel::MapRecord& map = *engine.getMap();
    std::optional<Rect> bounds;
    for (const Vec2 corner : map.area(map.extent()).corners()) {
        const Vec2 point = engine.levelToScreenPos(corner);
        const Rect dot{point.x, point.y, 0, 0};
        bounds = unite(bounds.value_or(dot), dot);
    }
    return *bounds;
}

} // namespace

Bitmap drawMap(Runtime& runtime, std::string_view path) {
    ostrel::Ostrel engine(runtime);
    engine.enableTileFlipAndRotation();
    engine.loadMap(path);
    engine.toggleWorldWrapX(false);
    engine.toggleWorldWrapY(false);
    // Every layer's origin is at the master group's now, whatever its parallax.
    Group& master = *engine.getMapObj();
    const Rect bounds = boundsOfMap(engine);
    if (!(bounds.width * bounds.height <= kMostPixels)) throw Failure(fmt::format("{}: is too large to draw", path));
    master.translate(-bounds.x, -bounds.y);

    // Row by row, as the editor does, which shows where large tiles overlap.
    const ostrel::MapRecord& map = *engine.getMap();
    for (int layer = 1; layer <= map.layerCount(); ++layer) {
        const ostrel::CellRect cells = map.extent(map.layer(layer));
        for (int y = cells.top; y <= cells.bottom; ++y) {
            for (int x = cells.left; x <= cells.right; ++x)
                engine.updateTile({x, y, layer});
        }
    }
    return runtime.display().capture(master, static_cast<int>(std::lround(bounds.width)),
                                     static_cast<int>(std::lround(bounds.height)));
}

} // namespace dz::drive
