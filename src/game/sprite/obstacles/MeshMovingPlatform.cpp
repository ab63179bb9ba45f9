/*
 * Drives a climbable mesh along the map's track tiles from stop to stop, carrying the hero who
 * climbs it. While it is on, ride picks the next stop on arrival, moves one step and then takes up
 * any new velocity. At an end of the track it stands still until a timer sends it back. A solid
 * bar above it keeps pace while he is carried.
 */
#include "game/sprite/obstacles/MeshMovingPlatform.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/obstacles/TrackFollower.h"

#include <cmath>

namespace dz {
namespace {

constexpr Rect kBox{0, 0, 96, 96};
constexpr double kSpeed = 2; // whatever the level's dt
constexpr double kTurnWaitTime = 1000;
constexpr double kHalfTile = kTileSize / 2;
constexpr double kTurnRun = kTileSize + kHalfTile; // between an end stop and the straight stop before it
constexpr double kBarHeight = 54;
constexpr double kBarGap = 12;

class MeshMovingPlatformTop final : public Sprite {
public:
    MeshMovingPlatformTop(Level& level, const ObjectRecord& object) : Sprite(level, "rectangle", object) {
        // The bar starts switched off, and positionTopBar turns it on during a climb.
        isSolid = collisionDisabled = true;
    }
};

} // namespace

MeshMovingPlatform::MeshMovingPlatform(Level& level, const ObjectRecord& object)
    : Mesh(level, object, OwnPicture{}), isOn_(!properties.has("isTouchActivated")) {
    const std::string frame = "FactoryMesh" + properties.text("imageNumber", "01");
    const Atlas& art = atlas(AtlasId::FactorySprites);
    if (!art.has(frame)) report("has an unknown imageNumber");
    showImage(art.frame(art.has(frame) ? frame : "FactoryMesh01"), {.size = {object.width, object.height}});
    setBoundingBox(kBox);

    const Vec2 way = startHeading(properties);
    setVelocity(way * kSpeed);
    nextStop_ = levelPos() + way * kHalfTile;
    topBox_ = level.spawn<MeshMovingPlatformTop>(objectAt(topBarPlace(), {levelWidth(), kBarHeight}, layer()));
}

// The bar keeps out of the hero's way: it goes up before he does, and down after him.
void MeshMovingPlatform::update() {
    // The timer goes first, so a turn that falls due is ridden in the same update.
    turnTimer_.update();
    Mesh::update();
    if (isOn_) ride();
    if (vy < 0) positionTopBar();
}

void MeshMovingPlatform::updateAfterPlayer() {
    if (vy >= 0) positionTopBar();
}

void MeshMovingPlatform::onClimbStart() {
    // Nothing here clears this again, so a platform started by touch rides on after he lets go.
    isOn_ = true;
    setPlayerSpeed();
    positionTopBar();
}

void MeshMovingPlatform::onClimbEnd() {
    hero().baseSpeedX = hero().baseSpeedY = 0;
    topBox_->collisionDisabled = true;
}

void MeshMovingPlatform::ride() {
    // The new velocity waits until after the move, so the hero's base speed matches the step being
    // made.
    const std::optional<Vec2> nextVelocity = setNextStop();
    setPlayerSpeed();
    level.moveSprite(*this, levelPos() + Vec2{vx, vy}, kIgnoreAll);
    if (nextVelocity) setVelocity(*nextVelocity);
}

// No value means that the velocity stays as it is, while a zero vector from turnBack stops the
// platform.
std::optional<Vec2> MeshMovingPlatform::setNextStop() {
    const auto way = headingOnArrival(levelPos(), {vx, vy}, nextStop_);
    if (!way) return {};
    const auto shape = shapeAt(nextStop_);
    if (!shape) {
        updateNearScreen = true;
        return {};
    }
    if (way->y != 0) return runUpDown(*way, *shape);
    return shape == Track::Horizontal ? runAcross(*way) : std::nullopt;
}

// It looks two tiles ahead, as far as its own edge.
std::optional<Vec2> MeshMovingPlatform::runAcross(Vec2 way) {
    const auto ahead = shapeAt(nextStop_ + way * (2 * kTileSize));
    const bool isEndAhead = ahead == endFacing(way);
    // Stops normally lie half a tile out of step with the object's starting centre. One at 3.5
    // tiles from it moves on to 4, and a turn there puts the next at 2.5, in step again.
    if (isEndAhead && std::fmod(std::abs(object.centre().x - nextStop_.x), kTileSize) == kHalfTile) {
        nextStop_.x += way.x * kHalfTile;
    } else if (isEndAhead || !ahead) {
        // Track that breaks off two tiles ahead counts as an end too.
        return turnBack(way);
    } else {
        nextStop_.x += way.x * kTileSize;
    }
    return {};
}

std::optional<Vec2> MeshMovingPlatform::runUpDown(Vec2 way, Track shape) {
    if (shape == Track::Vertical) {
        const double intoEnd = way == heading::kDown ? kTurnRun : kHalfTile;
        // Before an end it goes 1.5 tiles further down but only 0.5 up. Turning back by 1.5 then
        // leads to the stop it came from, or on the way up to the one below that.
        nextStop_.y += way.y * (shapeAt(nextStop_ + way * kTileSize) == endFacing(way) ? intoEnd : kTileSize);
        return {};
    }
    // This velocity serves for the coming step only if a new one is returned below, which ride
    // applies after moving.
    setVelocity(stepOnto(nextStop_, levelPos(), way));
    if (shape == endFacing(way)) return turnBack(way);
    const auto exit = cornerExit(shape, way);
    if (!exit) return {};
    nextStop_ = nextStop_ + *exit * kTileSize;
    return *exit * kSpeed;
}

Vec2 MeshMovingPlatform::turnBack(Vec2 way) {
    // The stop changes at once but the velocity only after the wait, so the way back is ready when
    // the timer fires.
    nextStop_ = nextStop_ - way * kTurnRun;
    turnTimer_.start(kTurnWaitTime, [this, way] { setVelocity(way * -kSpeed); });
    return {};
}

std::optional<Track> MeshMovingPlatform::shapeAt(Vec2 point) const {
    const auto tile = trackAt(level.ostrel, point);
    return tile ? std::optional(tile->shape) : std::nullopt;
}

void MeshMovingPlatform::setVelocity(Vec2 velocity) {
    vx = velocity.x;
    vy = velocity.y;
}

bool MeshMovingPlatform::isCarrying() const {
    // The hero's flag may belong to another mesh, so this one must be climbed as well.
    return isClimbing && hero().isClimbingMesh;
}

void MeshMovingPlatform::setPlayerSpeed() {
    if (!isCarrying()) return;
    hero().baseSpeedX = vx;
    hero().baseSpeedY = vy;
}

Vec2 MeshMovingPlatform::topBarPlace() const {
    // This is the bar's centre: 12 + 27 = 39 above the mesh's top.
    return {levelPosX(), levelRect().top() - kBarGap - kBarHeight / 2};
}

void MeshMovingPlatform::positionTopBar() {
    // A bar that is switched off is left where it stands, and the next climb fetches it.
    topBox_->collisionDisabled = !isCarrying();
    if (topBox_->collisionDisabled) return;

    level.sendSpriteNow(*topBox_, topBarPlace());
    const Rect bar = topBox_->box();
    // A hero whom the bar overlaps is pushed down until his top meets its underside: at a height
    // of 60, his centre goes 30 below it.
    if (!level.query(bar, [](Sprite& other) { return other.isPlayer; }).empty())
        level.sendSpriteNow(hero(), {hero().levelPosX(), bar.bottom() + hero().levelHeight() / 2});
}

} // namespace dz
