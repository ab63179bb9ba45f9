/*
 * Crawls along one axis between two edges of the area it starts on. It overrides update and moves
 * itself through the level, so the checks, the step and the choice of sequence all happen there.
 * At an edge isTurning stops the motion; when the turn animation ends, spriteListener reverses
 * heading_ and the next update crawls back. The kWays table serves both to build the sequences and
 * to pick them.
 */
#include "game/sprite/enemies/ClimbBot.h"

#include "game/Level.h"
#include "game/Track.h"
#include "game/sprite/util/Markers.h"

namespace dz {
namespace {

using namespace heading;

constexpr Size kSize{36, 36};
constexpr Rect kBox{5, 4, 26, 26};
// How far inside its climbing area its box turns.
constexpr Vec2 kMargin{11, 10};

struct Way {
    Vec2 heading;
    const char* crawl;
    const char* turn; // the one that ends this way
    const char* frames;
    const char* turnFrames; // it turns by way of these
};

constexpr Way kWays[] = {
    {kDown, "down", "turnDown", "ClimbBot", "ClimbBotLeft"},
    {kUp, "up", "turnUp", "ClimbBotUp", "ClimbBotRight"},
    {kLeft, "left", "turnLeft", "ClimbBotLeft", "ClimbBotUp"},
    {kRight, "right", "turnRight", "ClimbBotRight", "ClimbBot"},
};

Sequences crawlSequences(const Atlas& atlas) {
    Sequences sequences;
    for (const Way& way : kWays) {
        sequences.push_back({way.crawl, atlas.frames(way.frames, {1, 2, 3, 3, 3, 2}), 450});
        std::vector<ImageFrame> turn = atlas.frames(way.turnFrames, 1, 2);
        // The last entry is still the crawl here, so the turn ends on the crawl's first frame and
        // runs smoothly into it. Pushing the turn before this would change what back() gives.
        turn.push_back(sequences.back().frames.front());
        sequences.push_back({way.turn, std::move(turn), 300, kOnce});
    }
    return sequences;
}

Vec2 firstHeading(const Properties& properties) {
    // A `direction` other than "leftRight", or none, means up and down. Without a -1 the robot
    // sets out right or down.
    if (properties.text("direction") == "leftRight") return properties.integer("directionX") == -1 ? kLeft : kRight;
    return properties.integer("directionY") == -1 ? kUp : kDown;
}

} // namespace

ClimbBot::ClimbBot(Level& level, const ObjectRecord& object)
    : Enemy(level, object), heading_(firstHeading(properties)), speed_(properties.number("speed", 1)),
      needsBounds_(!properties.has("stationary")) {
    showAnimation(crawlSequences(atlas(AtlasId::EnemiesTwoSheet)), {.size = kSize});
    setBoundingBox(kBox);
    dontPauseOffscreen = true;
    updateSequence();
    animation().play();
}

void ClimbBot::update() {
    if (isDead) return enemyDeadUpdate();
    // The search runs in the first update of a living robot and isn't repeated. If it finds
    // nothing, bounds_ stays empty and the next line ends each update.
    if (std::exchange(needsBounds_, false)) bounds_ = findBounds();
    if (!bounds_) return;
    // At speed 0 it doesn't turn, even if its box starts on an edge.
    if (speed_ != 0 && isAtBounds()) isTurning = true;
    level.moveSprite(*this, levelPos() + heading_ * (isTurning ? 0 : speed_ * dt()));
    updateSequence();
}

// Of several areas, the oldest counts.
std::optional<Rect> ClimbBot::findBounds() const {
    const Vec2 centre = levelPos();
    // The query covers one unit about the centre, so an area that merely touches the robot's side
    // doesn't count.
    const Level::Found areas = level.query({centre.x - 0.5, centre.y - 0.5, 1, 1}, [](Sprite& other) {
        return other.isMesh || other.isLadder || other.as<EnemyMesh>() != nullptr;
    });
    if (areas.empty()) return {};
    const Rect area = areas[0]->levelRect();
    // An area 100 wide that starts at x 0 leaves the box the stretch from 11 to 89.
    return Rect{area.x + kMargin.x, area.y + kMargin.y, area.width - 2 * kMargin.x, area.height - 2 * kMargin.y};
}

bool ClimbBot::isAtBounds() const {
    // Tests the box one step ahead, taking dt as 1. At speed 2, with the lower bound at 90, a box
    // whose bottom is at 88 turns now.
    const Rect next = box().movedBy(heading_ * speed_);
    if (heading_ == kUp) return next.top() <= bounds_->top();
    if (heading_ == kDown) return next.bottom() >= bounds_->bottom();
    return heading_ == kLeft ? next.left() <= bounds_->left() : next.right() >= bounds_->right();
}

void ClimbBot::updateSequence() {
    // A turn is listed under the heading it ends in, while heading_ keeps the old one until then:
    // a robot crawling down looks up kUp and plays turnUp.
    const Vec2 shown = isTurning ? heading_ * -1 : heading_;
    for (const Way& way : kWays) {
        if (way.heading == shown) switchTo(isTurning ? way.turn : way.crawl);
    }
}

// Only the turns end.
void ClimbBot::spriteListener(const AnimationEvent& event) {
    if (event.phase == AnimationPhase::Ended && std::exchange(isTurning, false)) heading_ = heading_ * -1;
}

Response ClimbBot::filter(Sprite& other) {
    // An invincible player isn't hit; he goes on to the wall test like any other sprite.
    if (other.isPlayer && !other.isInvincible) return response::kPlayerCollision;
    return other.isEnemyWall ? Response::Slide : Response::Ignore;
}

} // namespace dz
