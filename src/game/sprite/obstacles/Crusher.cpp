/*
 * Runs a cycle of fall, rest, rise and rest from update(), with two timers deciding when the head
 * sets off. totalMove_ counts up from 0 in a fall and down from 0 in a rise, and the collision box
 * is resized from it after each step. A fall strikes what the box meets; a rise shrinks the box
 * until a query no longer finds the hero in it, and then lets him go.
 */
#include "game/sprite/obstacles/Crusher.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/SoundGate.h"

#include <algorithm>
#include <utility>

namespace dz {
namespace {

constexpr double kSmallWidth = 72;
constexpr double kBigWidth = 144;
constexpr double kHeadPictureHeight = 400;
constexpr double kRestReveal = 24; // of the head, at the top of the shaft
constexpr double kFallAcceleration = 2;
constexpr double kDefaultLiftSpeed = -2;
constexpr double kDefaultTopRest = 200;
constexpr double kDefaultFloorRest = 1600;
constexpr double kPinSpeed = 12;

// On unless it is switched off, in which case it waits for a button.
bool startsTurnedOn(const Properties& properties) {
    return properties.text("isTurnedOn", "true") != "false";
}

} // namespace

Crusher::Crusher(Level& level, const ObjectRecord& record)
    : Sprite(level, "crusher", record), colHeight_(record.height), liftSpeed_(readLiftSpeed() * dt()),
      isTurnedOn_(startsTurnedOn(properties)) {
    // Such a shaft leaves travel() nothing to cover. head_ is still null after this return, so the
    // cycle must not run.
    if (object.height <= kRestReveal) {
        report("is too low for its head to move");
        destroy();
        return;
    }
    isSolid = isCrusher = true;
    isFall = false;
    vy = -1;
    gravity = kFallAcceleration;
    readSoundGate(*this);

    const bool isSmall = properties.text("size") == "small";
    object.width = isSmall ? kSmallWidth : kBigWidth;
    const Size shaft{object.width, object.height};
    head_ = &showGroup({.size = shaft})
                 .add<Container>(shaft)
                 .add<Image>(atlas(AtlasId::ObstaclesSheet).frame(isSmall ? "SmallCrusher" : "BigCrusher"),
                             Size{shaft.width, kHeadPictureHeight});
    // Positions are centre to centre. For a shaft 200 high, y is 24 - 300 = -276, which puts the
    // picture's lower edge at -76, 24 below the shaft's top at -100.
    head_->y = kRestReveal - (kHeadPictureHeight + shaft.height) / 2;

    // The start delay borrows riseTimer_, so the first callback on it is a fall.
    riseTimer_.start(properties.number("startDelay", 0), [this] { onFall(); });
}

// Runs in the constructor's initialiser list, so it may rely on the base class but not on members
// declared after liftSpeed_.
double Crusher::readLiftSpeed() const {
    if (!properties.has("liftSpeed")) return kDefaultLiftSpeed;
    if (const double speed = properties.number("liftSpeed", 0); speed < 0) return speed;
    report("has a liftSpeed that is not a negative number");
    return kDefaultLiftSpeed;
}

double Crusher::travel() const {
    return levelHeight() - kRestReveal;
}

void Crusher::update() {
    if (!isTurnedOn_) return;
    updateTimers();
    if (*isFall) fall();
    if (isRise_) rise();
}

void Crusher::updateTimers() {
    fallTimer_.update();
    riseTimer_.update();
    // The exchange clears a request even when its timer is running, so that request is dropped. A
    // start delay still running discards the initial needRiseTimer_ this way, and the landing
    // raises it again.
    if (std::exchange(needFallTimer_, false) && !fallTimer_.isRunning())
        fallTimer_.start(properties.number("fallTime", kDefaultTopRest), [this] { onFall(); });
    if (std::exchange(needRiseTimer_, false) && !riseTimer_.isRunning())
        riseTimer_.start(properties.number("riseTime", kDefaultFloorRest), [this] { onRise(); });
}

void Crusher::onFall() {
    totalMove_ = 0;
    isFall = true;
    sparesHero_ = false;
}

void Crusher::onRise() {
    // A very short first rest can run out in mid-fall; the landing asks for another.
    if (*isFall) return;
    totalMove_ = 0;
    vy = liftSpeed_;
    isRise_ = true;
}

void Crusher::fall() {
    vy += gravity * dt();
    // The picture stops at the floor while totalMove_ may overshoot: with 176 to travel, 170 done
    // and vy at 12, the head moves 6 and totalMove_ becomes 182, which ends the fall.
    head_->y += std::min(vy, travel() - totalMove_);
    totalMove_ += vy;
    if (totalMove_ > travel()) {
        totalMove_ = levelHeight();
        vy = 0;
        isFall = false;
        needRiseTimer_ = true;
        if (level.shouldSpritesSoundPlay(*this)) playSound(Sound::Crusher);
    }
    updateCollisionHeight(totalMove_);
    // A move on the spot finds what is under the head.
    level.moveSprite(*this, levelPos());
}

void Crusher::rise() {
    // totalMove_ is zero or negative here. With a travel of 176 and vy at -2, a totalMove_ of -174
    // leaves 2 to rise, so this step arrives.
    const double stillToRise = travel() + totalMove_;
    const bool arrives = -vy >= stillToRise;
    const double step = arrives ? -stillToRise : vy;
    head_->y += step;
    totalMove_ += step;
    updateCollisionHeight(levelHeight() + totalMove_);

    // The box has already shrunk, so the query tests the new height. On arrival the hero is let go
    // even if he is still under the head, and sparesHero_ then holds canCrush() back until
    // onFall().
    if (crushedPlayer) {
        const bool isClear = level.query(box(), [](Sprite& other) { return other.isPlayer; }).empty();
        sparesHero_ = arrives && !isClear;
        if (isClear || arrives) releasePlayer();
    }
    if (!arrives) return;
    vy = 0;
    isRise_ = false;
    needFallTimer_ = true;
}

void Crusher::updateCollisionHeight(double height) {
    if (height > 0) colHeight_ = height;
    level.updateSprite(*this);
}

Response Crusher::filter(Sprite& other) {
    return *isFall && other.has(Hook::OnTakeDamage) ? Response::Cross : Response::Ignore;
}

void Crusher::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        Sprite& other = otherOf(contact);
        if (other.isPlayer) {
            if (canCrush(hero())) crushPlayer(hero());
        } else if (!other.isDestroyed()) {
            other.onTakeDamage({.damage = damage});
        }
    }
}

void Crusher::onCollision(Player& hero, const Contact& contact) {
    // Here the hero ran into the crusher. Unless it is falling, he must overlap it, so a mere
    // touch does not pin him.
    if ((*isFall || contact.overlaps) && canCrush(hero)) crushPlayer(hero);
}

bool Crusher::canCrush(const Player& hero) const {
    return !hero.isCrushed && !crushedPlayer && !sparesHero_;
}

// It holds an invincible hero too.
void Crusher::crushPlayer(Player& hero) {
    playSound(Sound::EnemyCollide);
    hero.onTakeDamage(damage, this);
    crushedPlayer = true;
    // releasePlayer() writes this back over whatever speed he has by then.
    savedBaseSpeedX_ = hero.baseSpeedX;
    hero.currentVelY = kPinSpeed;
    hero.isCrushed = true;
    if (ItemSprite* ability = hero.itemSprite()) ability->onCrush();
}

void Crusher::releasePlayer() {
    hero().isCrushed = hero().isGettingHit = false;
    hero().baseSpeedX = savedBaseSpeedX_;
    crushedPlayer = false;
    hero().onUncrush();
}

} // namespace dz
