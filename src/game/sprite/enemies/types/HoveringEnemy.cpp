/*
 * Gives hovering robots a shared beat of rests and short bursts. `keepRhythm` runs the timers,
 * whose callbacks only mark a new heading as due; `chooseHeading` is then called at the end of the
 * same step. The derived class calls `keepRhythm` each frame, and `dart` when it should move.
 */
#include "game/sprite/enemies/types/HoveringEnemy.h"

#include "game/Level.h"
#include "platform/Runtime.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

constexpr int kRestTime = 1700;
constexpr double kBurstTime = 400;

} // namespace

HoveringEnemy::HoveringEnemy(Level& level, const ObjectRecord& object, FirstRest firstRest)
    : Enemy(level, object), firstRest_(firstRest) {
    startDelay_.start(runtime().random().between(1, kRestTime), [this] { isAwake_ = true; });
}

void HoveringEnemy::playFromRandomFrame() {
    play("walkLeft");
    animation().setFrame(runtime().random().between(1, animation().numFrames()));
}

void HoveringEnemy::keepRhythm() {
    rest_.update();
    startDelay_.update();
    burst_.update();
    // The next rest starts while the burst is still on, so a burst takes 400 out of each 1700, not
    // on top of it.
    if (!rest_.holdsTimer() && (isAwake_ || firstRest_ == FirstRest::AtOnce)) {
        rest_.start(kRestTime, [this] {
            setBursting(true);
            burst_.start(kBurstTime, [this] { setBursting(false); });
        });
    }
    // `isAwake_` is tested first, so a choice due before waking stays due.
    if (isAwake_ && !std::exchange(hasChosen_, true)) chooseHeading();
}

void HoveringEnemy::setBursting(bool isBursting) {
    isBursting_ = isBursting;
    chooseAgain();
}

void HoveringEnemy::dart() {
    level.moveSprite(*this, levelPos() + Vec2{vx, vy} * dt());
}

void HoveringEnemy::wander(double speed) {
    Random& random = runtime().random();
    // One time in three it keeps its course, `vy` included; the rest splits evenly between left
    // and right.
    if (random.between(1, 3) == 1) return;
    vx = random.between(1, 2) == 1 ? -speed : speed;
    vy = 0;
}

Response HoveringEnemy::filter(Sprite& other) {
    if (other.isPlayer && !other.isInvincible) return response::kPlayerCollision;
    return other.isEnemyWall ? Response::Slide : Response::Ignore;
}

} // namespace dz
