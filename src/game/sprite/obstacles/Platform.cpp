/*
 * Two kinds of ledge that share how a hero lands and leaves: noteLanding sets playerIsOnTop, and
 * releaseHero clears it together with his footing. The disappearing one also releases him when its
 * cycle hides it.
 */
#include "game/sprite/obstacles/Platform.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/MoverKinds.h"

namespace dz {
namespace {

constexpr Size kDisappearingSize{48, 24};
constexpr double kDefaultOnTime = 1500;
constexpr double kDefaultOffTime = 1000;

void noteLanding(Sprite& ledge, const Contact& contact) {
    // A bottom of 99 against a top of 100 is a landing; 100 against 100 is not, nor is a touch
    // from the side or from below.
    if (contact.itemRect.bottom() < contact.otherRect.top()) ledge.playerIsOnTop = true;
}

void releaseHero(Sprite& ledge) {
    // A hero who merely touched the ledge may be standing on something else, so his footing is
    // left alone.
    if (ledge.playerIsOnTop != true) return;
    ledge.playerIsOnTop = false;
    ledge.level.player().isOnSprite = false;
    ledge.level.player().setGrounded(false);
}

} // namespace

Platform::Platform(Level& level, const ObjectRecord& object) : Sprite(level, "platform", object) {
    isPlatform = true;
    playerIsOnTop = false;
}

void Platform::onCollision(Player& /*hero*/, const Contact& contact) {
    noteLanding(*this, contact);
}

void Platform::offCollision() {
    releaseHero(*this);
}

DisappearingPlatform::DisappearingPlatform(Level& level, const ObjectRecord& object)
    : Sprite(level, "disappearingPlatform", object),
      cycle_(properties.number("onTime", kDefaultOnTime), properties.number("offTime", kDefaultOffTime),
             [this](bool isShown) { setShown(isShown); }) {
    isDisappearingPlatform = true;
    playerIsOnTop = false;
    showImage(atlas(AtlasId::FactorySprites).frame(factoryPlatformFrame(properties)), {.size = kDisappearingSize});

    // Both ways begin with the hidden phase, but with a delay the ledge stays visible and solid
    // until that has passed.
    if (const double delay = properties.number("startDelay", 0); delay > 0) {
        cycle_.startAfter(delay, false);
    } else {
        cycle_.start(false);
    }
}

void DisappearingPlatform::onCollision(Player& /*hero*/, const Contact& contact) {
    noteLanding(*this, contact);
}

void DisappearingPlatform::offCollision() {
    releaseHero(*this);
}

void DisappearingPlatform::setShown(bool isShown) {
    setVisible(isShown);
    collisionDisabled = !isShown;
    // He loses his footing at once. If offCollision follows, it finds playerIsOnTop false and does
    // nothing.
    if (!isShown) releaseHero(*this);
}

} // namespace dz
