/*
 * Keeps a background's pictures in a group of its own, which goes when the background is
 * destroyed, and turns camera positions into shifts for subclasses to apply. `makeBackground`
 * chooses between the train and the sceneries.
 */
#include "game/backgrounds/Background.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/backgrounds/Scenery.h"
#include "game/backgrounds/Train.h"
#include "ostrel/Ostrel.h"
#include "platform/display/Display.h"
#include "platform/display/Textures.h"

namespace dz {

Background::Background(App& owner, Group& parent)
    : Mortal(owner.runtime()), sceneGroup(parent.add<Group>()), app(owner), group_(sceneGroup) {}

void Background::onDestroy() {
    group_.destroy();
}

void Background::update(const ostrel::Ostrel& ostrel) {
    const Vec2 camera{ostrel.cameraX, ostrel.cameraY};
    // A camera going from 100 to 104 gives a shift of -4, so the pictures move left as the view
    // moves right.
    if (lastCamera_) slide(*lastCamera_ - camera);
    lastCamera_ = camera;
}

std::string Background::picturePath(std::string_view name) {
    return fmt::format("images/backgrounds/{}.png", name);
}

Node& Background::addPicture(std::string_view name, Size size, Vec2 position) {
    const ImageFrame frame = runtime().display().textures().load(picturePath(name));
    Image& picture = sceneGroup.add<Image>(frame, size);
    picture.setPosition(position);
    return picture;
}

Owned<Background> makeBackground(BackgroundKind kind, Group& group, Level& level, const BackgroundOptions& options) {
    if (kind != BackgroundKind::Train) return std::make_unique<Scenery>(level.app, group, kind, options);
    // The train takes nothing from `options`; only the level's running direction matters to it.
    return std::make_unique<Train>(level.app, group, level.runsLeft() ? -1 : 1);
}

} // namespace dz
