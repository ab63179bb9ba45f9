#include "game/sprite/obstacles/DrippingAcid.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/obstacles/SoundGate.h"

#include <cmath>
#include <utility>

namespace dz {
namespace {

constexpr Vec2 kHomeOffset{-1, -3};
constexpr Rect kBox{15, 20, 20, 14};
constexpr double kDefaultStartDelay = 100;
constexpr double kDefaultDripTime = 2200;
constexpr double kOutOfRangeRetry = 500;

} // namespace

DrippingAcid::DrippingAcid(Level& level, const ObjectRecord& object)
    : Projectile(level, {.centre = object.centre() + kHomeOffset,
                         .size = {48, 48},
                         .layer = level.layerOf(MapLayer::Items),
                         .velocity = {0, 0},
                         .hasGravity = true,
                         .dontDestroy = true,
                         .name = object.name,
                         .properties = object.properties}) {
    const Atlas& sheet = atlas(AtlasId::ObstaclesSheet);
    showShot(
        {{"drip", sheet.frames("AcidDripStart", 1, 6), 400, kOnce}, {"fall", {sheet.frame("AcidDrop01")}, 0, kOnce}});
    setBoundingBox(kBox);
    allowOutsideMap();
    // The cycle waits for the end of an animation, which must therefore run off screen too.
    cannotBeAttacked = dontPauseOffscreen = true;
    readSoundGate(*this);
    hideDrip();

    // A delay that is no number means none; the next attempt is then timed from the first update.
    if (properties.has("startDelay") && !properties.number("startDelay")) {
        attempt();
    } else {
        attempt_.start(properties.number("startDelay", kDefaultStartDelay), [this] { attempt(); });
    }
}

void DrippingAcid::projectileUpdate() {
    attempt_.update();
    if (!nextWait_ || attempt_.isRunning()) return;
    attempt_.start(*std::exchange(nextWait_, std::nullopt), [this] { attempt(); });
}

bool DrippingAcid::isHeroInRange() const {
    const auto rows = properties.number("minDistanceY");
    if (!rows) return true;
    return level.hasPlayer() &&
           std::abs(params.centre.y / kTileSize - std::ceil(hero().levelPosY() / kTileSize)) <= *rows;
}

void DrippingAcid::attempt() {
    const bool isInRange = isHeroInRange();
    if (isInRange) onDrip();
    nextWait_ = isInRange ? properties.number("dripTime", kDefaultDripTime) : kOutOfRangeRetry;
}

void DrippingAcid::onDrip() {
    hideDrip();
    play("drip");
    if (level.shouldSpritesSoundPlay(*this)) playSound(Sound::AcidDrip);
    level.sendSpriteNow(*this, params.centre);
    setVisible(true);
}

void DrippingAcid::onAnimation(const AnimationEvent& event) {
    if (event.phase != AnimationPhase::Ended || event.sequence != "drip") return;
    collisionDisabled = false;
    play("fall");
    onShoot();
}

// A pool makes its own splash.
void DrippingAcid::onImpact(Sprite& other) {
    if (other.isDeathRectangle) return hideDrip();
    Projectile::onImpact(other);
}

void DrippingAcid::onDisable() {
    // In the middle of a move only the box has arrived, and the picture is up to a step above the ground.
    const Rect arrived = level.boxWorld.rectOf(*this);
    level.effectFactory().getAcidSplash(Vec2{arrived.centre().x, arrived.bottom()} + kHomeOffset);
    hideDrip();
}

void DrippingAcid::hideDrip() {
    vy = 0;
    isShoot = false;
    collisionDisabled = true;
    setVisible(false);
    animation().pause();
}

} // namespace dz
