/*
 * Builds a row of pictures once, then swaps each between two frames looked up at construction.
 */
#include "game/hud/IconRow.h"

#include "app/App.h"
#include "ui/Pictures.h"

namespace dz {

IconRow::IconRow(Runtime& runtime, const App& app, const std::string& frame, int count, Vec2 firstCorner,
                 double spacing)
    : Group(runtime), full_(app.atlas(AtlasId::UISprites).frame(frame)),
      empty_(app.atlas(AtlasId::UISprites).frame(frame + "Empty")) {
    for (int slot = 0; slot < count; ++slot)
        slots_.push_back(&addPicture(*this, empty_, firstCorner + Vec2{slot * spacing, 0}, kTopLeft));
}

void IconRow::show(int slot, bool isFull, bool isShown) {
    // The slot must lie from 0 to count() - 1, as it indexes the vector directly.
    Image& picture = *slots_[static_cast<std::size_t>(slot)];
    picture.setPicture(isFull ? full_ : empty_);
    picture.isVisible = isShown;
}

} // namespace dz
