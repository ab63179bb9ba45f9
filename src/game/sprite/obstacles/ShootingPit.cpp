/*
 * Throws a blob up from its pool, lets gravity bring it back and times the rest before the next
 * throw. `onShoot` and `land` hand over to each other through `rest_`, and `collisionDisabled`
 * doubles as the mark of a resting blob. What it looks like is kept apart from its kind, which
 * still sets the sprite type and the sound.
 */
#include "game/sprite/obstacles/ShootingPit.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/EffectFactory.h"
#include "game/sprite/obstacles/SoundGate.h"

namespace dz {
namespace {

struct Blob {
    const char* type;
    AtlasId atlas;
    const char* stem;
    Size size;
    Rect box;
    EffectKind splash;
};

// In the order of ShootingKind.
constexpr Blob kBlobs[] = {
    {"shootingAcid", AtlasId::ObstaclesSheet, "SlimeProjectile", {14, 16}, {0, 0, 14, 16}, EffectKind::AcidSplash},
    {"shootingLava", AtlasId::MiscSheet, "LavaProjectile", {24, 48}, {8, 15, 11, 19}, EffectKind::LavaSplash},
    {"shootingWater", AtlasId::ObstaclesSheet, "WaterProjectile", {14, 16}, {0, 0, 14, 16}, EffectKind::WaterSplash},
};

constexpr double kDefaultShootVelY = -8;
constexpr double kDefaultRestTime = 1500;
constexpr Vec2 kSplashOffset{0, -10};

const Blob& blobOf(ShootingKind kind) {
    return kBlobs[static_cast<std::size_t>(kind)];
}

} // namespace

// Only acid looks at the theme. Acid with the theme "water" gets the water picture and box, yet
// stays a "shootingAcid" that makes the acid sound.
ShootingPit::ShootingPit(Level& level, const ObjectRecord& object, ShootingKind kind)
    : Sprite(level, blobOf(kind).type, object), kind_(kind),
      look_(kind == ShootingKind::Acid && properties.text("theme") == "water" ? ShootingKind::Water : kind) {
    isNonSolidCollidable = updateNearScreen = collisionDisabled = true;
    readSoundGate(*this);

    const Blob& blob = blobOf(look_);
    const std::string stem = blob.stem;
    showAnimation({{"up", {atlas(blob.atlas).frame(stem + "Up")}, 0, kOnce},
                   {"down", {atlas(blob.atlas).frame(stem + "Down")}, 0, kOnce}},
                  {.size = blob.size});
    setBoundingBox(blob.box);
    allowOutsideMap();

    // Without a delay the first leap starts here, so the picture, the box and the collision flag
    // must be set by now.
    if (const auto delay = properties.number("startDelay")) {
        rest_.start(*delay, [this] { onShoot(); });
    } else {
        onShoot();
    }
}

void ShootingPit::onShoot() {
    currentVelY = properties.number("shootVelY", kDefaultShootVelY);
    collisionDisabled = false;
    play("up");
    if (kind_ == ShootingKind::Acid && level.shouldSpritesSoundPlay(*this)) playSound(Sound::AcidDrip);
    splash();
}

void ShootingPit::update() {
    // Runs ahead of the test for rest, because the timer is what ends the rest; the blob then
    // moves in that same update.
    rest_.update();
    if (collisionDisabled) return;

    if (currentVelY >= 0) switchTo("down");
    const double restY = object.centre().y;
    // Distance under steady gravity: the velocity over the step plus half of what gravity adds.
    double nextY = levelPosY() + dt() * (currentVelY + gravity * dt() / 2);
    // At 296, falling at 5, with the rest height at 300, the blob would pass it, so it is put at
    // exactly 300. Successive leaps thus start from one height.
    if (levelPosY() + currentVelY > restY) {
        nextY = restY;
        land();
    }
    level.moveSprite(*this, {levelPosX(), nextY});
    // This runs on landing too, but `onShoot` sets the velocity afresh, so nothing carries over
    // into the next leap.
    currentVelY += gravity * dt();
}

void ShootingPit::land() {
    collisionDisabled = true;
    splash();
    rest_.start(properties.number("shootTime", kDefaultRestTime), [this] { onShoot(); });
}

void ShootingPit::splash() {
    const Vec2 centre = levelPos() + kSplashOffset;
    // For lava and water pits `look_` equals `kind_`, so the table's splash fits the picture. Acid
    // pits go through the effect factory, which is chosen by look.
    if (kind_ != ShootingKind::Acid) {
        level.spawn<Effect>(blobOf(kind_).splash, centre);
    } else if (look_ == ShootingKind::Water) {
        level.effectFactory().getWaterSplash(centre);
    } else {
        level.effectFactory().getAcidSplash(centre);
    }
}

void ShootingPit::onCollision(Player& hero, const Contact& /*contact*/) {
    playSound(Sound::EnemyCollide);
    hero.onTakeDamage(damage, this);
}

} // namespace dz
