/*
 * Darts about and drops bombs on a cycle of its own. The update runs both timers first, then the
 * bomb, and the motion last, so the bomb goes on even while the robot rests. The cycle is drop,
 * empty wait, fade-in, arming wait. Its two waits share bombTimer_, which works because the fade
 * lies between them.
 */
#include "game/sprite/enemies/DropBot.h"

#include "game/Level.h"
#include "game/sprite/enemies/projectiles/DropBotProjectile.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Rect kBox{8, 16, 28, 20};
constexpr double kBodyX = 4;
constexpr Size kHangingBombSize{12, 10};
constexpr double kSpeed = 1.4;
constexpr double kHomingCooldown = 4000;
constexpr Vec2 kDropReach{12, 240};
constexpr double kEmptyTime = 2000;
constexpr double kFadeStep = 0.05;
constexpr double kArmingTime = 400;

} // namespace

DropBot::DropBot(Level& level, const ObjectRecord& object)
    : HoveringEnemy(level, object, FirstRest::OnWaking), speed_(properties.has("noMove") ? 0 : kSpeed) {
    const Atlas& sheet = atlas(AtlasId::EnemiesSheet);
    Sequences sequences;
    for (const Side& side : bothSides())
        sequences.push_back({"walk" + side.name, sheet.frames("DropBotFlying" + side.name, 1, 4), 200});

    Group& group = showGroup({.size = kSize});
    hangingBomb_ = &group.add<Image>(sheet.frame(DropBotProjectile::kFrame), kHangingBombSize);
    useAnimation(group.add<AnimatedImage>(std::move(sequences)));
    animation().x = kBodyX;
    setBoundingBox(kBox);
    playFromRandomFrame();
}

void DropBot::update() {
    if (isDead) return enemyDeadUpdate();
    homingCooldown_.update();
    bombTimer_.update();
    keepRhythm();
    // The first bomb starts at alpha 1 and armed, so it skips the fade. Later ones fade in only
    // while the robot is awake.
    if (isAwake() && hangingBomb_->isVisible && bombAlpha_ < 1) fadeBombIn();
    if (isArmed_ && isHeroWithin(kDropReach)) dropBomb();
    if (!isMoving()) return;
    updateSequence();
    dart();
}

void DropBot::chooseHeading() {
    if (homingCooldown_.isRunning() || !isHeroWithin(kHomingReach)) return wander(speed_);
    // A hero 30 to the left gives -1.4, one 0.5 to the right gives 0.5, so it slows when almost in
    // line. With `noMove` both limits are 0 and it stays put.
    vx = std::clamp(toHero().x, -speed_, speed_);
    homingCooldown_.start(kHomingCooldown);
}

void DropBot::onWallCollision(WallContact /*contact*/) {
    vx = -vx;
    chooseAgain();
}

void DropBot::spriteDestroy() {
    runtime().log.print("DropBot: destroy");
}

void DropBot::dropBomb() {
    // Disarming at once keeps the next update from dropping a second bomb while the hero is still
    // in reach.
    hangingBomb_->isVisible = isArmed_ = false;
    level.spawn<DropBotProjectile>(levelPos(), layer()).onShoot();
    playSound(Sound::Drop);
    bombTimer_.start(kEmptyTime, [this] {
        // Alpha goes to 0 before the bomb is shown, so it can't flash up at full strength; being
        // below 1, it also lets update begin the fade.
        bombAlpha_ = 0;
        hangingBomb_->setAlpha(bombAlpha_);
        hangingBomb_->isVisible = true;
    });
}

void DropBot::fadeBombIn() {
    // The cap makes alpha exactly 1, which the test below relies on. At dt 1 the fade takes about
    // 20 updates. It isn't called again at 1, so the arming wait starts once.
    bombAlpha_ = std::min(bombAlpha_ + kFadeStep * dt(), 1.0);
    hangingBomb_->setAlpha(bombAlpha_);
    if (bombAlpha_ == 1) bombTimer_.start(kArmingTime, [this] { isArmed_ = true; });
}

} // namespace dz
