/*
 * Carries an enemy through blows, the hit window after each, and death. The frame itself belongs
 * to the movement: `update`, `filter` and the wall and animation events are handed on to it, and
 * without one they do next to nothing. The movement must call `enemyUpdate` while the enemy lives
 * and `enemyDeadUpdate` afterwards, since the hit and hide timers run only there. A blow reaches
 * `die` when health falls to zero, and `isDying_` then shuts out further blows and events.
 */
#include "game/sprite/enemies/types/Enemy.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/SpoilDrop.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/effects/EnemyHealthBar.h"
#include "network/GameServices.h"

#include <cmath>

namespace dz {
namespace {

constexpr double kHideDelay = 50;
constexpr Achievement kKillCounts[] = {Achievement::Enemies50, Achievement::Enemies100, Achievement::Enemies500,
                                       Achievement::Enemies1000};

} // namespace

Enemy::Enemy(Level& level, const ObjectRecord& object)
    : Sprite(level, object.properties.text("subType", "enemy"), object), flash_(*this) {
    isEnemy = true;
    updateNearScreen = true;
    isStarted = properties.has("isStarted");
    directionX = faceX = properties.integer("directionX", 1);
}

Enemy::~Enemy() = default;

void Enemy::destroySprite() {
    // The companions' hook comes first, while the health bar still exists.
    spriteDestroy();
    healthBar_.reset();
}

void Enemy::update() {
    if (movement_) movement_->update();
}

Response Enemy::filter(Sprite& other) {
    return movement_ ? movement_->filter(other) : Response::Ignore;
}

void Enemy::onAnimation(const AnimationEvent& event) {
    // Tested twice because the listener may itself kill the enemy, and the movement must then not
    // hear of the event.
    if (!isDying_) spriteListener(event);
    if (!isDying_ && movement_) movement_->onAnimation(event);
}

void Enemy::onWallCollision(WallContact /*contact*/) {
    if (movement_) movement_->onWallCollision();
}

void Enemy::enemyUpdate() {
    hitTimer_.update();
    if (healthBar_) healthBar_->follow(*this);
    flash_.update();
}

// A blow inside the hit window counts too, and starts the window anew.
void Enemy::onTakeDamage(const DamageInfo& blow) {
    if (isDying_ || isDead || !acceptsBlow(blow)) return;
    // Clamped, so a blow of 3 against a health of 2 leaves 0, which is what the test for death
    // below looks for.
    health = std::max(health - blow.damage, 0);
    playSound(Sound::EnemyImpact);
    flash_.show(getBody());
    // The window's end clears `isGettingHit` and `isInvincible`, takes off the flash and picks the
    // sequence again.
    hitTimer_.start(gettingHitTime, [this] { endHitWindow(); });
    isGettingHit = true;

    onDamage();
    if (facePlayerOnGettingHit) facePlayer();
    updateHealthBar();
    attackHandler();
    if (health == 0) die(showEffect);
}

void Enemy::endHitWindow() {
    isGettingHit = isInvincible = false;
    flash_.hide();
    updateSequence();
}

// A red robot would glow in the dark.
void Enemy::onBlack() {
    if (!flash_.isShowing() || flash_.hasShaders()) return;
    flash_.coverInDark();
    // Going dark gives the window its full `gettingHitTime` once more, whatever had already run.
    hitTimer_.start(gettingHitTime, [this] { endHitWindow(); });
}

void Enemy::updateHealthBar() {
    if (!healthBar_) healthBar_.emplace(*this);
    healthBar_->updateHealth(health, maxHealth);
}

// The dead stay in the level, hidden and harmless.
void Enemy::die(bool withEffect) {
    // Set before the hooks below run, so one that leads back here returns at once instead of
    // counting the kill twice.
    if (std::exchange(isDying_, true)) return;
    // One death adds one step to all four counts.
    for (const Achievement count : kKillCounts)
        app().gameServices().incrementAchievement(count);
    if (hasAnimation()) animation().pause();
    onPause();
    spriteOnDeath();
    // This timer moves only in `enemyDeadUpdate`, so the hiding waits for a movement that calls it
    // once `isDead` is set.
    if (!dontHideOnDeath) hideTimer_.start(kHideDelay, [this] { setVisible(false); });
    isDead = collisionDisabled = true;
    isEnemy = false;
    healthBar_.reset();
    if (!withEffect) return;

    showDeathEffect();
    if (spoilLevel == 0) return;
    // An enemy named "bat" at 320, 96 gives "bat_320_96_". The place in the name ties collected
    // spoils to this one enemy.
    const std::string prefix = fmt::format("{}_{}_{}_", name, object.x, object.y);
    dropSpoils(*this,
               {.delayDrop = true, .spoilCollected = level.isItemNameLikeCollected(prefix), .namePrefix = prefix});
}

void Enemy::showDeathEffect() {
    level.spawn<Effect>(EffectKind::SmallExplosion, levelPos());
}

Vec2 Enemy::toHero() const {
    return hero().levelPos() - levelPos();
}

bool Enemy::isHeroWithin(Vec2 halfExtents) const {
    const Vec2 distance = toHero();
    return std::abs(distance.x) < halfExtents.x && std::abs(distance.y) < halfExtents.y;
}

void Enemy::head(int direction) {
    directionX = faceX = direction;
    // Heading alone sets the speed: direction -1 with `acc` 1.1 gives -1.1. The sequence is left
    // to the caller.
    currentVelX = direction * acc;
}

void Enemy::facePlayer() {
    head(toHero().x >= 0 ? 1 : -1);
    updateSequence();
}

} // namespace dz
