/*
 * Fires balls from a block and keeps each ball from clashing with the block it leaves. The map's
 * direction properties pick a row of a table that gives the picture and one or two muzzles, and a
 * timer that re-arms itself spawns a ball at each muzzle. The ball waits, launches, and then
 * measures its distance from its starting point to decide when it loses its invincibility and may
 * collide with cannons.
 */
#include "game/sprite/obstacles/Cannon.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/obstacles/SoundGate.h"

#include <cmath>

namespace dz {

struct CannonSetup {
    struct Muzzle {
        Vec2 offset;
        Vec2 heading;
    };

    std::optional<double> directionX;
    std::optional<double> directionY;
    const char* frame;
    Muzzle muzzle;
    std::optional<Muzzle> secondMuzzle = {};
};

namespace {

constexpr CannonSetup::Muzzle kRight{{6, 1}, {1, 0}};
constexpr CannonSetup::Muzzle kLeft{{-8, 1}, {-1, 0}};

// The first is the default.
constexpr CannonSetup kSetups[] = {
    {{}, {}, "027_CannonBaseTwoDirection", kRight, kLeft},
    {1, {}, "029_CannonBaseDirectionRight", kRight},
    {-1, {}, "028_CannonBaseDirectionLeft", kLeft},
    {1, -1, "058_CannonBaseDirectionUpRight", {{4, -1}, {1, -1}}},
    {-1, -1, "057_CannonBaseDirectionUpLeft", {{-4, -1}, {-1, -1}}},
    {1, 1, "063_CannonBaseDirectionUpRightUp", {{3, 4}, {1, 1}}},
    {-1, 1, "062_CannonBaseDirectionUpLeftUp", {{-5, 4}, {-1, 1}}},
    {0, -1, "059_CannonUp", {{-1, -1}, {0, -1}}},
    {0, 1, "060_CannonDown", {{-1, -1}, {0, 1}}},
};

constexpr Rect kCannonBox{0, 3, 24, 21};
constexpr double kDefaultStartDelay = 10;
constexpr double kDefaultShootTime = 3000;
constexpr double kOutOfRangeRetry = 100;

constexpr Rect kBallBox{16, 3, 18, 16};
constexpr double kLaunchDelay = 250;
constexpr double kVerticalHarmlessDistance = 6;
constexpr double kArmingDistance = 24;
constexpr double kDiagonalArmingRise = 12;
constexpr Vec2 kExplosionOffset{0, -10};

// Both properties must match exactly, and a missing one is not 0: a `directionX` of 1 alone picks
// the cannon that fires right, but with a `directionY` of 0 beside it nothing matches and the
// result is null.
const CannonSetup* setupFor(const Properties& properties) {
    for (const CannonSetup& setup : kSetups) {
        if (setup.directionX == properties.number("directionX") && setup.directionY == properties.number("directionY"))
            return &setup;
    }
    return nullptr;
}

// A heading of (1, -1) gives (1.2, -1.5). Straight up is quicker than straight down: (0, -2)
// against (0, 1.5).
Vec2 velocityFor(Vec2 heading) {
    if (heading.y == 0) return {1.7 * heading.x, 0};
    if (heading == Vec2{0, -1}) return {0, -2};
    return {1.2 * heading.x, 1.5 * heading.y};
}

} // namespace

Cannon::Cannon(Level& level, const ObjectRecord& object)
    : Sprite(level, "cannon", object), setup_(setupFor(properties)) {
    if (setup_ == nullptr) {
        report("has a directionX and directionY that no cannon fires in");
        setup_ = &kSetups[0];
    }
    isSolid = isCannon = true;
    canShoot = !updateGroupName;
    readSoundGate(*this);
    showImage(atlas(AtlasId::ObstaclesTileSheet).frame(setup_->frame),
              {.size = {kTileSize, kTileSize},
               .centre = object.centre() + Vec2{0, setup_->directionY == 1 ? 1.0 : -1.0},
               .layer = layerOf(MapLayer::Items)});
    setBoundingBox(kCannonBox);
    reload_.start(properties.number("startDelay", kDefaultStartDelay), [this] { onShoot(); });
}

void Cannon::update() {
    // A cannon that may not shoot leaves its timer without updates, so not even the range check in
    // `onShoot` runs.
    if (canShoot) reload_.update();
}

void Cannon::onShoot() {
    const bool isInRange = updateGroupName || std::abs(hero().levelPosX() - levelPosX()) < app().edges().width;
    // Re-armed before the early return, or a cannon that found the hero too far away would never
    // fire again. It then looks again after 100 rather than the full shoot time, and so opens fire
    // soon after he comes near.
    reload_.start(isInRange ? properties.number("shootTime", kDefaultShootTime) : kOutOfRangeRetry,
                  [this] { onShoot(); });
    if (!isInRange) return;

    if (level.shouldSpritesSoundPlay(*this)) playSound(Sound::Cannon);
    for (const auto& muzzle : {std::optional(setup_->muzzle), setup_->secondMuzzle}) {
        if (muzzle) level.spawn<CannonProjectile>(levelPos() + muzzle->offset, muzzle->heading);
    }
}

CannonProjectile::CannonProjectile(Level& level, Vec2 centre, Vec2 heading)
    : Projectile(level, {.centre = centre,
                         .size = {48, 24},
                         .layer = level.layerOf(MapLayer::Sprites),
                         .velocity = velocityFor(heading),
                         .isVisible = true,
                         .isDestroyedByGround = true}),
      heading_(heading) {
    showShot({{"fly", {atlas(AtlasId::EnemiesSheet).frame("CannonBall")}}});
    setBoundingBox(kBallBox);
    // The ball starts over its own cannon, so it must not collide with cannons until
    // `projectileUpdate` finds it clear.
    canCollideWithCannon = false;
    isInvincible = true;
    // A ball that has been knocked out at the muzzle stays out.
    launch_.start(kLaunchDelay, [this] {
        if (!collisionDisabled) onShoot();
    });
}

void CannonProjectile::projectileUpdate() {
    launch_.update();
    if (canCollideWithCannon) return;

    const double across = std::abs(levelPosX() - params.centre.x);
    const double upDown = std::abs(levelPosY() - params.centre.y);
    // A vertical ball changes in two stages: at 10 from its start it is no longer invincible but
    // still passes cannons, and past 24 it can collide with them. The others switch both flags at
    // once, a diagonal one only when it is also more than 12 away in height.
    if (heading_.x == 0) {
        isInvincible = upDown <= kVerticalHarmlessDistance;
        canCollideWithCannon = upDown > kArmingDistance;
    } else if (across > kArmingDistance && (heading_.y == 0 || upDown > kDiagonalArmingRise)) {
        isInvincible = false;
        canCollideWithCannon = true;
    }
}

void CannonProjectile::deathAnimation() {
    playSound(Sound::BombExplode);
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos() + kExplosionOffset);
}

} // namespace dz
