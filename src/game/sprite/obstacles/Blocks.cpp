/*
 * Three simple map objects whose constructors do nearly all the work by setting flags: two are
 * solid, and the third has its box switched off.
 */
#include "game/sprite/obstacles/Blocks.h"

namespace dz {

InvisibleSolidRectangle::InvisibleSolidRectangle(Level& level, const ObjectRecord& object)
    : Sprite(level, "rectangle", object) {
    isSolid = true;
}

MetalBox::MetalBox(Level& level, const ObjectRecord& object) : Sprite(level, "metalBox", object) {
    isSolid = true;
    showImage(atlas(AtlasId::MiscSheet).frame("MetalBox"), {.size = {kTileSize, kTileSize}});
}

Wind::Wind(Level& level, const ObjectRecord& object) : Sprite(level, "wind", object) {
    isBoxEnabled = false;
    dontCheckOnScreen = true;
}

} // namespace dz
