/*
 * Keeps the hero's hearts, water, scrap and contact flags, and hands motion, collision responses
 * and the choice of sequence to free functions that work on him. A hit sets isGettingHit and
 * refreshes the sequence; the end of that sequence, heard in onAnimation, clears the flag again,
 * so a hit lasts as long as its animation. Damage goes through onTakeDamage and outright death
 * through onDeath; both do nothing once the level has an outcome, and a fatal one ends in fail.
 * Changes to hearts, water and found scrap are passed on to the HUD as they happen.
 */
#include "game/sprite/Player.h"

#include "app/App.h"
#include "game/Hud.h"
#include "game/Level.h"
#include "game/sprite/effects/Effect.h"
#include "game/sprite/player/HeroAnimation.h"
#include "game/sprite/player/HeroMotion.h"
#include "game/sprite/player/Punch.h"
#include "model/GameData.h"
#include "network/GameServices.h"
#include "network/InAppPurchases.h"
#include "util/Sfx.h"

#include <algorithm>

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Rect kBox{12, 0, 24, 48};
constexpr double kInvincibleAlpha = 0.6;
constexpr int kScrapAchievement = 9999;

// The first matching trait wins, so train ground gives 750 whatever else the source is. A blow
// without a source lasts as long as an ordinary one, 1500.
double invincibilityTimeFor(const Sprite* source) {
    if (source == nullptr) return 1500;
    if (source->isTrainGround) return 750;
    if (source->isJunkyardBoss) return 3500;
    return source->isJunkyardBossWheel ? 2250 : 1500;
}

// The vertical offset is subtracted while the horizontal one is added: a 48 x 48 start at (100,
// 200) with playerX 10 and playerY 5 gives the centre (134, 219).
Vec2 centreAtStart(const ObjectRecord& start, const Properties& sceneProperties) {
    return {start.x + sceneProperties.number("playerX", 0) + start.width / 2,
            start.y - sceneProperties.number("playerY", 0) + start.height / 2};
}

} // namespace

Player::Player(Level& level, const ObjectRecord& object, const Properties& sceneProperties,
               const ObjectRecord* startPosition)
    : Sprite(level, "player", object) {
    isPlayer = isSolid = isAnimated = isOnScreen = isNearScreen = true;
    switchOff(Hook::OnTakeDamage); // blows are for enemies; he loses hearts
    setBoundingBox(kBox);

    const SaveData& saved = app().gameData().saveData;
    hp = maxHp = std::min(saved.totalHearts, kMostHearts);
    scrap = saved.totalScrap;
    app().purchases().partsCredited.connect(scope(), [this](int parts) { scrap += parts; });

    const bool startsLeft = startPosition != nullptr && startPosition->properties.text("direction") == "left";
    directionX = lastDirectionX = startsLeft || level.runsLeft() ? -1 : 1;
    const Vec2 centre = startPosition != nullptr ? centreAtStart(*startPosition, sceneProperties) : object.centre();
    showAnimation(heroSequences(app()), {.size = kSize, .centre = centre})
        .play(startsLeft ? "standLeft" : "standRight");

    // Sprite::hero() goes through the level, so he is registered before the punch and the item are
    // made, in case either asks for him.
    level.player_ = this;
    punch_ = level.spawn<Punch>(object);
    equipItem(saved.currentItem.value_or(Ability::None));
}

void Player::update() {
    invincibility_.update();
    if (itemSprite_) itemSprite_->update();
    stepHeroMotion(*this);
}

Response Player::filter(Sprite& other) {
    return heroResponseTo(*this, other);
}

void Player::updateSequence() {
    chooseHeroSequence(*this);
}

// Event handlers call this instead of updateSequence, because they also run while a script has
// Hook::UpdateSequence switched off and would otherwise overwrite the script's animation.
void Player::refreshSequence() {
    if (has(Hook::UpdateSequence) && !isDestroyed()) updateSequence();
}

void Player::onAnimation(const AnimationEvent& event) {
    if (itemSprite_) itemSprite_->spriteListener(event);
    restClimbAnimationIfDue(*this, event);
    if (event.phase != AnimationPhase::Ended) return;

    if (isSided(event.sequence, "gettingHit") || event.sequence == "pushLeft") {
        // onTakeDamage turns blows away while this flag is set, so it has to be cleared here for
        // him to be hurt again.
        isGettingHit = false;
        gettingHitDirection = 1;
        refreshSequence();
        // The refresh may have started a climbing sequence; hanging still, he must not appear to
        // climb.
        if (isOnLadderOrMesh() && currentVelY == 0) animation().pause();
        triggerItemButton();
    } else if (isPunchSequence(event.sequence) || event.sequence == "punchRightUp") {
        endPunch();
        refreshSequence();
        triggerItemButton();
    }
}

void Player::playFx(Sound sound) const {
    app().sfx().play(sound, {.isPlayerFx = true});
}

// Contact

void Player::setGrounded(bool flag) {
    // Losing the ground clears the flag and nothing else. Landing also ends the jump, the stomp
    // and the spring bounce, stops the fall and lets go of a ladder or mesh.
    isGrounded = flag;
    if (!flag) return;
    jumpAttack = isSpringBounce = false;
    if (itemSprite_) itemSprite_->onPlayerGrounded();
    setJumping(false);
    currentVelY = 0;
    if (isOnLadderOrMesh()) letGo();
}

// Unlike setGrounded, this leaves currentVelY and isSpringBounce as they are.
void Player::setIsOnSprite(bool flag) {
    isOnSprite = flag;
    if (!flag) return;
    setJumping(false);
    jumpAttack = false;
    if (itemSprite_) itemSprite_->onPlayerGrounded();
}

void Player::setJumping(bool flag) {
    // Only the change from jumping to not jumping updates the collision world, so repeated calls
    // with false cost nothing.
    if (std::exchange(isJumping, flag) && !flag) level.updateSprite(*this);
}

// He bounces off any target, even one that takes no damage. A target still reeling from a blow
// gets no second one but does show the spark; one that the stomp kills or breaks gets neither the
// spark nor the sound from here.
void Player::onJumpAttack(Sprite& target) {
    isGrounded = false;
    currentVelY = -jumpHeight;
    jumpAttackBounce = true;
    if (!target.has(Hook::OnTakeDamage)) return;

    if (!target.isGettingHit) target.onTakeDamage({.isJumpAttack = true});
    if (target.isDead || target.isBroken) return;
    playFx(Sound::JumpAttack);
    level.spawn<Hit>(target);
}

// Hearts, water and parts

void Player::onTakeDamage(int hearts, const Sprite* source) {
    if (isInvincible || isGettingHit || isCrushed || level.outcome()) return;
    runtime().log.print("Player: onTakeDamage");
    if (itemSprite_) itemSprite_->onTakeDamage();
    if (source != nullptr && source->isCrusher) {
        currentVelX = baseSpeedX = 0;
        isCrushed = true;
    }
    isGettingHit = true;
    // The punch has to end before the sequence is chosen, and the sequence is chosen after
    // isGettingHit is set, so that the choice sees the hit and no punch.
    if (punch_->isPunching) endPunch();
    jumpAttack = jumpAttackBounce = false;
    refreshSequence();

    // The callback undoes the flag and the alpha that are set further down for a hero who
    // survives.
    invincibility_.start(invincibilityTimeFor(source), [this] {
        runtime().log.print("Player: invincibility timer done");
        isInvincible = false;
        view().setAlpha(1);
    });
    const bool isBounced = source != nullptr && source->isTrainGround;
    playFx(isBounced ? Sound::BounceDamage : Sound::TakeDamage);

    // Hearts stop at 0 but damageTaken counts the whole blow: with 1 heart left, a blow of 2
    // leaves hp 0 and adds 2.
    hp = std::max(hp - hearts, 0);
    damageTaken += hearts;
    level.hud->updateHp(hp, maxHp);
    if (hp == 0) return fail();

    isInvincible = true;
    view().setAlpha(kInvincibleAlpha);
    // 1 for a source to his right or exactly level with him, -1 for one to his left. Crushes and
    // train ground leave the direction alone.
    if (source != nullptr && !isCrushed && !isBounced)
        gettingHitDirection = source->levelPosX() >= levelPosX() ? 1 : -1;
}

void Player::onDeath() {
    if (level.outcome()) return;
    runtime().log.print("PLAYER DEATH");
    if (itemSprite_) itemSprite_->onDeath();
    hp = 0;
    level.hud->updateHp(hp, maxHp);
    playFx(Sound::PlayerDeath);
    changeLayer(MapLayer::Items);
    fail();
}

// isGrounded has to be still true to life at this point, since it alone decides between the two
// outcomes.
void Player::fail() {
    isDead = true;
    level.onLevelFailed(isGrounded ? LevelOutcome::Death : LevelOutcome::AirDeath);
}

void Player::onCollectHeart() {
    hp = std::min(hp + 1, maxHp);
    level.hud->updateHp(hp, maxHp);
}

void Player::onCollectWater(double amount) {
    stamina = std::min(stamina + amount, maxStamina);
    showWater();
}

// The haul counts what this level yielded, while scrap is his running total, which starts from the
// save.
void Player::onCollectScrap(int amount) {
    level.haul.scrapFound += amount;
    scrap += amount;
    if (scrap >= kScrapAchievement) app().gameServices().unlockAchievement(Achievement::Scrap9999);
    level.hud->updateScrap(scrap);
}

// The comparison comes before the subtraction, because afterwards an exact use and an overdraw
// both read 0. With 5 left, using 5 returns false and plays the sound; using 3 leaves 2 and
// returns true.
bool Player::useWater(double amount) {
    const bool isEmptiedExactly = stamina == amount;
    stamina = std::max(stamina - amount, 0.0);
    showWater();
    if (isEmptiedExactly) playFx(Sound::OutOfWater);
    return !isEmptiedExactly;
}

void Player::fillHearts() {
    hp = maxHp;
    level.hud->updateHp(hp, maxHp);
}

void Player::fillWater() {
    // Adding a whole tank to whatever is left is cut back to maxStamina.
    onCollectWater(maxStamina);
}

void Player::showWater() {
    level.hud->updateWater(stamina, maxStamina);
}

PlayerDetails Player::getDetailsForSceneChange() const {
    // The values are matched by position, so their order must follow the fields of PlayerDetails.
    return {hp, stamina, scrap, directionX, directionY, currentVelX, acc};
}

// Overwrites what the constructor took from the save, so it has to run after construction. maxHp
// is not carried over and stays as the save gave it.
void Player::initializeAfterSceneChange(const PlayerDetails& details) {
    runtime().log.print("Player: initializeAfterSceneChange");
    hp = details.hp;
    stamina = details.stamina;
    scrap = details.scrap;
    directionX = details.directionX;
    directionY = details.directionY;
    currentVelX = details.currentVelX;
    acc = details.acc;
}

// The flags are tested in order of precedence: mesh before ladder, ladder before rope.
Grip Player::grip() const {
    if (isClimbingMesh) return Grip::Mesh;
    if (isClimbing) return Grip::Ladder;
    return isAttached ? Grip::Rope : Grip::None;
}

} // namespace dz
