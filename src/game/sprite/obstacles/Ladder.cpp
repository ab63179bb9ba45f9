#include "game/sprite/obstacles/Ladder.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

#include <cmath>

namespace dz {
namespace {

// It stands a hair above the floor that it is let into, so that the hero meets it first.
constexpr double kLift = 0.1;
constexpr double kTopHeight = 2;
constexpr double kReach = 16;
// Depths of the hero's feet below the top: where a climb down begins, and where a climb up ends.
constexpr double kEntryDepth = 12;
constexpr double kExitDepth = 18;
constexpr double kEntryTime = 25;
constexpr double kExitTime = 150;
constexpr double kFightDelay = 10;

} // namespace

// A sliver above the ladder. A hero who stands on top does not overlap the ladder itself, so this hears his press.
class Ladder::Top final : public Sprite {
public:
    Top(Level& level, Ladder& ladder) : Sprite(level, "ladderTop", ladder.object), ladder_(ladder) {
        isNonSolidCollidable = true;
        setLevelSize({kTileSize, kTopHeight});
        placeAt({object.centre().x, object.y - kTopHeight});
    }

    void onKeyDown() override {
        if (!ladder_.disabledLadder_) ladder_.onKeyDown();
    }

private:
    Ladder& ladder_;
};

Ladder::Ladder(Level& level, const ObjectRecord& object)
    : Climbable(level, "ladder", object), disabledLadder_(properties.has("disabledLadder")) {
    isLadder = true;
    secretAreaGroupName = properties.text("secretAreaGroupName");
    showNothing({.size = {kTileSize, object.height}, .centre = object.centre() - Vec2{0, kLift}});
    // Under one name, contact with the top counts as contact with the ladder.
    ladderTop_ = level.spawn<Top>(*this);
    ladderTop_->name = name;
}

void Ladder::update() {
    watchHero(hero().isClimbing);
}

void Ladder::onKeyUp() {
    const bool isOnTop = hero().box().bottom() <= box().top() + kEntryDepth;
    if (!isOnTop && std::abs(hero().levelPosX() - levelPosX()) <= kReach && !isHeroBelow()) startClimb(Way::Up);
}

void Ladder::onKeyDown() {
    if (hero().box().bottom() < box().bottom()) startClimb(Way::Down);
}

void Ladder::startClimb(Way way) {
    Player& climber = hero();
    // During another eased move this one would be dropped, and the climb would never begin.
    if (climber.isClimbing || climber.isMoving() || !canStart()) return;

    prepareHero(way);
    const double nudge = climber.box().bottom() <= box().top() ? kEntryDepth : 0;
    level.sendSprite(climber, {levelPosX(), climber.levelPosY() + nudge}, kIgnoreAll, kEntryTime,
                     [ladder = Handle<Ladder>(*this)] {
                         if (!ladder) return;
                         ladder->takeHold();
                         ladder->hero().isClimbing = true;
                     });
    // The director belongs to the level: it removes this ladder, and must go on after that.
    if (properties.text("scene") == "bgBoss" && !std::exchange(hasStartedFight_, true))
        after(kFightDelay, [this] { level.runScript("BodyguardFight", {.properties = properties}); });
}

void Ladder::endClimb() {
    if (isClimbing || hero().isClimbing) release();
}

void Ladder::onCollision(Player& hero, const Contact& contact) {
    if (!hero.isClimbing) return;
    const double depth = hero.box().bottom() - box().top();
    if (contact.normal.y == 1 && hero.accY != 0 && depth <= kExitDepth) {
        endClimb();
        hero.setJumping(true);
        hero.currentVelY = hero.accY = 0;
        level.sendSprite(hero, {levelPosX(), hero.levelPosY() - depth}, kIgnoreAll, kExitTime);
    }
    if (isHeroBelow()) endClimb();
}

void Ladder::offCollision() {
    endClimb();
    hero().setIsOnSprite(false);
}

void Ladder::destroySprite() {
    ladderTop_.destroy();
    if (isOnCollision && !level.isDestroyed()) offCollision();
}

} // namespace dz
