/*
 * Helpers that add a ready-placed picture or a dimming rectangle to a group and return it, so that
 * the caller can adjust it further.
 */
#include "ui/Pictures.h"

#include "app/App.h"

namespace dz {

Image& addPicture(Group& group, const ImageFrame& frame, Vec2 at, Vec2 anchor) {
    auto& picture = group.add<Image>(frame);
    picture.setPosition(at);
    picture.setAnchor(anchor.x, anchor.y);
    return picture;
}

RectShape& addDim(const App& app, Group& group) {
    auto& dim = group.add<RectShape>(app.edges().center(), app.edges().size(), kBlack);
    dim.setAlpha(0.5);
    return dim;
}

} // namespace dz
