#include "game/sprite/enemies/types/PathEnemy.h"

#include "game/Level.h"
#include "game/Track.h"
#include "ostrel/Ostrel.h"

#include <cmath>

namespace dz {
namespace {

// Less than a frame, so the picture catches up with the box as this one ends.
constexpr double kStepTime = 10;
constexpr int kWallsLayer = 1;

bool endsOnTileCentre(double position, double step) {
    return step != 0 && std::fmod(position - kTileSize / 2 + step, kTileSize) == 0;
}

} // namespace

PathEnemy::PathEnemy(Enemy& enemy, double speed) : enemy_(enemy), speed_(speed) {
    enemy.gravity = 0;
    enemy.isAttacking = false;
    head(startHeading(enemy.properties));
}

void PathEnemy::head(Vec2 heading) {
    enemy_.vx = heading.x * speed_;
    enemy_.vy = heading.y * speed_;
}

void PathEnemy::update() {
    if (enemy_.isDead) {
        enemy_.spriteDeadUpdate();
        return enemy_.enemyDeadUpdate();
    }
    if (!isOn) return;
    if (!isActive && std::exchange(isCheckDue_, false)) checkTiles();

    const Vec2 from = enemy_.levelPos();
    const Vec2 step{enemy_.vx, enemy_.vy};
    enemy_.level.sendSprite(enemy_, from + step, {}, kStepTime);
    if (endsOnTileCentre(from.x, step.x) || endsOnTileCentre(from.y, step.y)) isCheckDue_ = true;
    // It may have flown into a stomp.
    if (enemy_.isDead) return;
    enemy_.spriteUpdate();
    enemy_.enemyUpdate();
}

// Only the walls' layer steers it: where that has no cell, the pictures of the layers above do not stand in.
void PathEnemy::checkTiles() {
    const ostrel::Ostrel& map = enemy_.level.ostrel;
    const Vec2 point = enemy_.levelPos() - Vec2{0, yOffset};
    if (!map.getTileAt(map.levelToLoc(point), kWallsLayer)) return;
    const std::optional<TrackTile> tile = trackAt(map, point, kWallsLayer);
    if (!tile || tile->shape == Track::Start) return;
    if (const std::optional<Vec2> heading = turnAt(tile->shape, enemy_.vx != 0)) head(*heading);
    enemy_.updateSequence();
}

Response PathEnemy::filter(Sprite& other) {
    if (other.isPlayer)
        return other.isInvincible || enemy_.isInvincible ? Response::Ignore : response::kPlayerCollision;
    const bool isObstacle = (other.isWallOrSolid() || other.isSceneExit) && !other.collisionDisabled;
    return hasWallCollide && isObstacle ? Response::Slide : Response::Ignore;
}

} // namespace dz
