#include "game/sprite/util/Camera.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "ostrel/Ostrel.h"

namespace dz {

Camera::Camera(Level& level, const ostrel::ObjectRecord& /*object*/) : Mortal(level.runtime()), level_(level) {}

void Camera::initialize() {
    ostrel::MapSprite* hero = level_.player().placement();
    level_.ostrel.setCameraFocus(hero);
    level_.ostrel.setCamera({.sprite = hero, .blockScale = kTileSize});
}

} // namespace dz
