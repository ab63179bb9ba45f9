#include "game/sprite/util/SceneExit.h"

#include "game/Controls.h"
#include "game/Level.h"
#include "game/sprite/Player.h"

namespace dz {
namespace {

constexpr double kDepartureDelay = 50;

} // namespace

SceneExit::SceneExit(Level& level, const ObjectRecord& object) : Sprite(level, "sceneExit", object) {
    isSceneExit = true;
    isNonSolidCollidable = true;
    isUpDownExit = properties.text("direction") == "upDown";
    enterFromBottom = properties.has("enterFromBottom");
    if (!properties.has("sceneName")) switchOff(Hook::OnCollision);
}

// Screens differ in width, so an exit may ask to stand on the edge of the view that it first appears in.
void SceneExit::update() {
    switchOff(Hook::Update);
    const std::string edge = properties.text("reposition", "");
    if (edge == "leftEdge") level.moveSprite(*this, {level.screenRect().left(), levelPosY()});
    if (edge == "rightEdge") level.moveSprite(*this, {level.screenRect().right(), levelPosY()});
}

bool SceneExit::admits(const Player& hero, const Contact& contact) const {
    const bool bumpsHead = !hero.isClimbing && contact.normal.y == 1 && !enterFromBottom;
    const bool swingsOntoIt = hero.isAttached && contact.normal.y == -1;
    return !contact.overlaps && !(isUpDownExit && (bumpsHead || swingsOntoIt));
}

void SceneExit::onCollision(Player& hero, const Contact& contact) {
    if (!admits(hero, contact)) return;
    switchOff(Hook::OnCollision);
    if (hero.isAttached) hero.itemSprite()->stop();
    level.controls->disableControls();
    hero.refreshSequence();
    // Where the hero arrives: the same distance from the exit's left edge or bottom as here.
    properties.set("playerX", isUpDownExit ? hero.levelRect().left() - levelRect().left() : 0.0);
    properties.set("playerY", isUpDownExit ? 0.0 : levelRect().bottom() - hero.levelRect().bottom());
    departure_ = after(kDepartureDelay, [this] { level.onSceneChange(properties); });
}

} // namespace dz
