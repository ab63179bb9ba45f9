/*
 * Loads a map from arbitrary bytes and, if it is accepted, puts it through drawing, updating,
 * camera moves, capture and saving. The constructor prepares the picture, tileset and shapes that
 * a map may refer to, and these serve every later run. Each run overwrites the map file and
 * creates an Ostrel of its own on the shared runtime.
 */
#include "fuzz/MapTrial.h"

#include "ostrel/Ostrel.h"
#include "ostrel/map/JsonMap.h"
#include "ostrel/map/Preparation.h"
#include "platform/core/Failure.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"

#include <fstream>

namespace dz::ostrel {

// Members are built in the order the class declares them, so folder_ must be declared before
// files_, which asks for its path.
MapTrial::MapTrial() : files_({.resources = {folder_.path()}}), runtime_({device_, files_, codec_}) {
    runtime_.log.onReport = [](std::string_view) {};
    codec_.savePng({96, 96, std::vector<std::uint32_t>(96 * 96, 0xFF808080)}, folder_.path() / "tiles.png");
    files_.write(Folder::Resource, "shapes.json", R"({"crate": [{"shape": [-9, -9, 9, -9, 0, 9]}, {"radius": 4}]})");
    files_.write(Folder::Resource, "tiles.tsx", R"(<tileset name="outer" tilewidth="24" tileheight="24">
        <image source="tiles.png" width="96" height="96"/></tileset>)");
}

bool MapTrial::run(const std::string& fileName, std::string_view bytes,
                   FunctionRef<void(const Ostrel& ostrel)> onLoaded) {
    runtime_.step(); // frees the last trial's remains
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before loadMap reads it.
    std::ofstream(folder_.path() / fileName, std::ios::binary) << bytes;
    Ostrel ostrel(runtime_);
    ostrel.enableLighting = ostrel.enableNormalMaps = ostrel.enableSpriteSorting = true;
    ostrel.enableTileFlipAndRotation();
    ostrel.enableHeightMaps();
    ostrel.enableBox2DPhysics(PhysicsMode::ByLayer);
    ostrel.setScreenBounds(0, 0, 96, 64);
    try {
        ostrel.loadMap(fileName);
    } catch (const Failure&) {
        // A Failure is the proper answer to a malformed map; any other exception passes on to the
        // caller.
        return false;
    }
    if (onLoaded) onLoaded(ostrel);

    ostrel.setCamera({.locX = 1, .locY = 1});
    ostrel.drawObjects();
    ostrel.constrainCamera();
    for (int frame = 0; frame < 3; ++frame) {
        ostrel.update();
        runtime_.step();
        ostrel.moveCamera(40, 10);
    }
    runtime_.display().capture(*ostrel.getMapObj(), 96, 64);
    // What was loaded must survive being saved.
    prepareMap(readJsonMap(writeJsonMap(*ostrel.getMap()), ""), true);
    return true;
}

} // namespace dz::ostrel
