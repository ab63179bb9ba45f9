/*
 * Derives a rectangle's sprite type, collision flags and way of hurting from one kind value. On
 * contact the hero takes damage, or in a kind that kills goes to onVictim if it has a splash and
 * to killDry if not. The row for the kind is looked up afresh each time, so only the kind is
 * stored.
 */
#include "game/sprite/obstacles/KillVolume.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "ostrel/Ostrel.h"

namespace dz {
namespace {

constexpr double kSplashRise = 6;

struct Row {
    const char* type;
    bool kills = false;
    std::optional<EffectKind> splash;
};

// Flying enemies die only in the type "deathRectangle", so they pass over pools.
Row rowOf(VolumeKind kind) {
    using enum VolumeKind;
    switch (kind) {
    case DamagingRectangle:
    case Flame: return {"damagingRectangle"};
    case TrainGround: return {"trainGround"};
    case AcidPit: return {"damagingRectangle", true, EffectKind::AcidSplash};
    case Water: return {"damagingRectangle", true, EffectKind::WaterSplash};
    case Lava: return {"lava", true, EffectKind::LavaSplash};
    case DeathRectangle:
    case CameraSideWall:
    case CameraBottomWall: break;
    }
    // The three kinds that break out of the switch share this row, which kills without a splash.
    return {"deathRectangle", true};
}

} // namespace

KillVolume::KillVolume(Level& level, const ObjectRecord& object, VolumeKind kind)
    : Sprite(level, rowOf(kind).type, object), kind_(kind) {
    isSolid = kind == VolumeKind::DamagingRectangle;
    isNonSolidCollidable = !isSolid;
    isDamagingRectangle = isSolid || kind == VolumeKind::Flame;
    isTrainGround = kind == VolumeKind::TrainGround;
    // This also holds for the pools and both camera walls, since it follows the row and not the
    // kind's name.
    isDeathRectangle = rowOf(kind).kills;
    isCameraDeathRectangle = kind == VolumeKind::CameraSideWall;
    isDeathCameraWall = kind == VolumeKind::CameraBottomWall;
}

void KillVolume::onCollision(Player& hero, const Contact& /*contact*/) {
    if (!isDeathRectangle) {
        if (isTrainGround) hero.currentVelY = -Player::trainBounceHeight;
        hero.onTakeDamage(damage, this);
    } else if (!level.outcome()) {
        // Once the level has an outcome, contact no longer kills the hero.
        rowOf(kind_).splash ? onVictim(hero) : killDry(hero);
    }
}

void KillVolume::onVictim(Sprite& victim) {
    const std::optional<EffectKind> splash = rowOf(kind_).splash;
    if (!splash && victim.isEnemy && victim.isOnScreen && !isCameraDeathRectangle) playSound(Sound::EnemyCollide);
    // A victim without this hook gets neither splash nor death.
    if (!victim.has(Hook::OnDeath)) return;
    if (splash) level.spawn<Effect>(*splash, Vec2{victim.levelPosX(), levelRect().top() - kSplashRise});
    victim.onDeath();
}

// A hero who is not grounded dies by being thrown off the screen, which suits a cart and a scrolling view.
void KillVolume::killDry(Player& hero) {
    // The exchange must stay on the left: it clears the cart flag for every kind, whereas after
    // the || a camera wall would skip it.
    if (std::exchange(hero.isInMineCart, false) || kind_ != VolumeKind::DeathRectangle) hero.isGrounded = false;
    hero.onDeath();
    if (!properties.has("playerToFront")) return;
    hero.view().toFront();
    if (Group* layer = level.ostrel.getLayerObj(hero.layer())) layer->toFront();
}

} // namespace dz
