/*
 * Runs the bomb's life through its animations: the end of `ground` is the fuse that calls
 * `explode`, the events of `explode` push two fires outwards, and the end of either explosion puts
 * them out and hides the bomb. `explode2` can cut in before that and leads to the short explosion,
 * which has no fires.
 */
#include "game/sprite/enemies/projectiles/KsBomb.h"

#include "game/Level.h"
#include "game/sprite/enemies/projectiles/BgBombFire.h"

namespace dz {
namespace {

constexpr Size kSize{24, 24};
constexpr Rect kBox{6, 10, 12, 12};
constexpr double kStartRise = 35;
constexpr Vec2 kThrow{2.5, -2.5};
constexpr Vec2 kHop{3, -2.5};
// This is the number of rounds that the 1000 ms `ground` sequence plays, so the fuse burns for 5
// seconds from the first landing.
constexpr int kFuseSeconds = 5;
constexpr double kFireStep = 4.5;

} // namespace

KsBomb::KsBomb(Level& level, const ObjectRecord& thrower, int direction, Vec2 point)
    : Projectile(level, {.centre = point + Vec2{thrower.width / 2, thrower.height / 2 - kStartRise},
                         .size = kSize,
                         .layer = thrower.layer,
                         .velocity = {direction * kThrow.x, kThrow.y},
                         .hasGravity = true,
                         .isVisible = true,
                         .isShoot = true}) {
    hasExplosion = true;
    const Atlas& sheet = atlas(AtlasId::BossSpritesheet);
    showShot({{"air", sheet.frames("KidScientistBomb", 1, 2), 1000},
              {"ground", sheet.frames("KidScientistBomb", 1, 2), 1000, kFuseSeconds},
              {"explode", sheet.frames("KidScientistBombExplosion", 0, 15), 2000, kOnce},
              {"explode2", sheet.frames("KidScientistBombExplosion", 0, 5), 500, kOnce}})
        .play();
    setBoundingBox(kBox);
}

void KsBomb::onLanding() {
    // Later landings must not repeat the hop or restart the fuse, and a bomb set off in the air
    // must keep its explosion when it comes down.
    if (isExploding || std::exchange(isLanded_, true)) return;
    vx = directionX * kHop.x;
    vy = kHop.y;
    play("ground");
}

void KsBomb::onAnimation(const AnimationEvent& event) {
    if (event.sequence == "explode") {
        if (leftFire_) leftFire_->spread(-kFireStep);
        if (rightFire_) rightFire_->spread(kFireStep);
    }
    if (event.phase != AnimationPhase::Ended) return;
    if (event.sequence == "ground") return explode();
    putOutFires();
    hide();
}

void KsBomb::explode() {
    play("explode");
    for (Handle<BgBombFire>* fire : {&rightFire_, &leftFire_}) {
        playSound(Sound::BombExplode);
        *fire = level.spawn<BgBombFire>(levelPos(), layer());
    }
}

// It stops flying too: a moving shot that is no enemy counts as the hero's, and would hurt the boss.
void KsBomb::explode2() {
    // Another touch must not start the short explosion again. The flag also keeps `onLanding` from
    // reviving the bomb.
    if (std::exchange(isExploding, true)) return;
    isEnemy = isShoot = false;
    vx = vy = gravity = 0;
    putOutFires();
    play("explode2");
}

void KsBomb::putOutFires() {
    leftFire_.destroy();
    rightFire_.destroy();
}

} // namespace dz
