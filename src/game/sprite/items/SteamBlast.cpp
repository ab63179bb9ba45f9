/*
 * Fires one shot for each accepted press of the button. The press pays the water and fixes the
 * direction; the end of the aiming animation fires the shot and starts a short delay, after which
 * the pose changes to its ending, and the end of that animation frees the ability for the next
 * press. The shots are remembered by handle so that the end of the level can burst those still
 * flying.
 */
#include "game/sprite/items/SteamBlast.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"

namespace dz {
namespace {

constexpr double kCost = 10;
constexpr double kRecoilDelay = 150;
constexpr double kMuzzleAhead = 38;
constexpr double kStandingMuzzleRise = 6;

constexpr double kShotSpeed = 5;
constexpr Size kShotSize{48, 48};
constexpr Rect kShotBox{12, 17, 23, 11};
constexpr double kSplashAhead = 3;

} // namespace

SteamBlastProjectile::SteamBlastProjectile(Level& level, Vec2 centre, int direction)
    : Projectile(level, {.centre = centre,
                         .size = kShotSize,
                         .layer = level.layerOf(MapLayer::Items),
                         .velocity = {kShotSpeed * direction, 0},
                         .isEnemy = false,
                         .isDestroyedByGround = true}) {
    isSteamBlast = true;
    setBoundingBox(kShotBox);
    const Atlas& two = atlas(AtlasId::DuzizozaSheetTwo);
    showShot({{sided("shoot", direction), two.frames(sided("SteamBlast", direction), 1, 4), 400}}).play();
}

void SteamBlastProjectile::deathAnimation() {
    level.spawn<Effect>(directionX == 1 ? EffectKind::SteamSplashRight : EffectKind::SteamSplashLeft,
                        levelPos() + Vec2{kSplashAhead * directionX, 0});
    hero().playFx(Sound::SteamBlastImpact);
}

SteamBlast::SteamBlast(Level& level) : ItemSprite(level, Ability::SteamBlast, kCost) {}

void SteamBlast::onItemButton(ButtonPhase phase, bool /*slidOff*/) {
    // The water check stands last because it has effects of its own: a release, or a press during
    // a shot, must not make the tank sputter.
    if (isOn || phase != ButtonPhase::Pressed || !checkWater()) return;
    isOn = true;
    hero().playFx(Sound::SteamBlast);
    hero().useWater(water);
    // Kept for the whole use, so pose, muzzle and shot agree even if the hero turns meanwhile.
    direction_ = hero().directionX;
}

void SteamBlast::stop() {
    isOn = isEnding_ = hasShot_ = false;
    // A delay left running would set the ending flag in the middle of the next use.
    recoilDelay_.cancel();
}

bool SteamBlast::updateSequence() {
    const std::string_view phase = isEnding_ ? "End" : "";
    showPose(sided("steamBlast", direction_, phase), sided("airSteamBlast", direction_, phase));
    return true;
}

void SteamBlast::spriteListener(const AnimationEvent& event) {
    if (!isOn) return;
    if (endsSided(event, "steamBlast") || endsSided(event, "airSteamBlast")) {
        // The aim ends a second time if the hero lands or leaves the ground.
        if (std::exchange(hasShot_, true)) return;
        shootProjectile();
        // The timer changes just the flag; the next call of updateSequence turns it into the
        // ending pose.
        recoilDelay_.start(kRecoilDelay, [this] { isEnding_ = true; });
    } else if (endsSided(event, "steamBlast", "End") || endsSided(event, "airSteamBlast", "End")) {
        stop();
    }
}

void SteamBlast::shootProjectile() {
    // Facing left on the ground the shot starts at (-38, -6) from the hero, in the air at (-38,
    // 0).
    const Vec2 muzzle{kMuzzleAhead * direction_, hero().isStanding() ? -kStandingMuzzleRise : 0};
    auto& shot = level.spawn<SteamBlastProjectile>(hero().levelPos() + muzzle, direction_);
    shot.onShoot();
    // Handles of shots that are gone are empty; dropping them here keeps the list from growing
    // with every shot of a level.
    std::erase_if(shots_, [](const Handle<SteamBlastProjectile>& earlier) { return !earlier; });
    shots_.emplace_back(shot);
}

void SteamBlast::onLevelEnd() {
    stop();
    for (const auto& shot : shots_) {
        if (shot && shot->isShoot) shot->onDeath();
    }
}

} // namespace dz
