/*
 * Works out the figure's place afresh in each update from the clock and its map place, so that no
 * drift can build up.
 */
#include "game/sprite/enemies/MagnetMan.h"

#include "game/Level.h"
#include "game/sprite/Sheets.h"
#include "platform/Runtime.h"

#include <cmath>

namespace dz {
namespace {

constexpr Size kSize{36, 35};
constexpr Vec2 kSwing{100, 8};
// A full swing takes 2π times these, about 2513 ms across and 1257 ms up and down.
constexpr Vec2 kMillisecondsPerRadian{400, 200};

} // namespace

MagnetMan::MagnetMan(Level& level, const ObjectRecord& object) : Sprite(level, "magnetMan", object) {
    updateNearScreen = true;
    showImage(loadPicture(runtime(), "images/magnet-man-sheet.png"), {.size = kSize});
}

void MagnetMan::update() {
    const double now = runtime().now();
    level.moveSprite(*this, object.centre() + Vec2{kSwing.x * std::sin(now / kMillisecondsPerRadian.x),
                                                   kSwing.y * std::sin(now / kMillisecondsPerRadian.y)});
}

} // namespace dz
