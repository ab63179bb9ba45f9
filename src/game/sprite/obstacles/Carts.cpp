/*
 * Adds the riding details to two kinds of moving platform. The mine cart spawns three helper boxes
 * that report the hero's contacts back to it, takes them along as it updates, removes them when it
 * hides and builds new ones when it respawns. The push cart needs no helpers and only builds its
 * wheel animation.
 */
#include "game/sprite/obstacles/Carts.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/util/CollisionBox.h"

#include <fmt/core.h>

namespace dz {
namespace {

constexpr Size kWallSize{6, 19};
constexpr Size kInsideSize{32, 19};
// From the cart's centre, in the order of its parts.
constexpr std::array<Vec2, 3> kPartOffsets{{{-19, 6}, {19, 6}, {0, 7}}};
constexpr int kWheelFrames = 8;
constexpr int kFirstPushCartTile = 161;

} // namespace

class MineCart::Wall final : public OstrelCollisionBox {
public:
    Wall(Level& level, const ObjectRecord& object, MineCart& cart) : OstrelCollisionBox(level, object), cart_(cart) {}

    // Standing on a wall rides a cart that runs, but does not start one.
    void onCollision(Player& hero, const Contact& contact) override {
        if (cart_.isOn() && contact.itemRect.bottom() <= contact.otherRect.top() && contact.normal.y != 1)
            cart_.playerIsOnTop = cart_.playerIsOnTopOfWall_ = true;
        // Passed on, so that the cart handles a touch of its wall like a touch of its own box.
        cart_.onCollision(hero, contact);
    }

    void offCollision() override {
        cart_.playerIsOnTopOfWall_ = false;
        cart_.offCollision();
    }

private:
    MineCart& cart_;
};

class MineCart::Inside final : public OstrelCollisionBox {
public:
    Inside(Level& level, const ObjectRecord& object, MineCart& cart) : OstrelCollisionBox(level, object), cart_(cart) {
        // The hero must be able to drop into this space, so it reports contact without blocking
        // him.
        isWall = false;
        isNonSolidCollidable = true;
    }

    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override { cart_.setHeroInside(true); }
    void offCollision() override { cart_.setHeroInside(false); }

private:
    MineCart& cart_;
};

MineCart::MineCart(Level& level, const ObjectRecord& object) : MovingPlatform(level, object, MoverKind::MineCart) {
    const Atlas& art = atlas(AtlasId::MineSprites);
    // Running left plays frames 8 to 1, which turns the wheels the other way.
    showAnimation({{"off", {art.frame("MineCart01")}, 0, kOnce},
                   {"onRight", art.frames("MineCart", 1, kWheelFrames), 800},
                   {"onLeft", art.frames("MineCart", kWheelFrames, 1), 800}},
                  startPlacement());
    setOut();
    buildParts();
}

void MineCart::showState() {
    // A cart that is on but has no sideways speed shows its wheels at rest.
    switchTo(isOn() && vx != 0 ? sided("on", vx > 0 ? 1 : -1) : "off");
}

void MineCart::spriteUpdate() {
    // Standing on a wall can set `playerIsOnTop` too, so the second flag keeps that from counting
    // as being on the cart's floor.
    if (playerIsOnTop == true && !playerIsOnTopOfWall_) hero().isOnMineCart = true;
    // Only his x is corrected; his height stays his own.
    if (playerInsideCart_ && hero().levelPosX() != levelPosX())
        level.sendSpriteNow(hero(), {levelPosX(), hero().levelPosY()});
    for (std::size_t i = 0; i < parts_.size(); ++i)
        level.sendSprite(*parts_[i], levelPos() + kPartOffsets[i], kIgnoreAll, kCarrierStepTime);
}

void MineCart::destroySprite() {
    for (const Handle<Sprite>& part : parts_)
        part.destroy();
}

void MineCart::buildParts() {
    const auto place = [this](std::size_t part, Size size) {
        return objectAt(levelPos() + kPartOffsets[part], size, object.layer);
    };
    parts_ = {level.spawn<Wall>(place(0, kWallSize), *this), level.spawn<Wall>(place(1, kWallSize), *this),
              level.spawn<Inside>(place(2, kInsideSize), *this)};
}

void MineCart::removeParts() {
    // The contacts end while the parts still exist, because the inside box answers with
    // `setHeroInside`, which reaches for both walls through `parts_`.
    for (const Handle<Sprite>& part : parts_)
        level.offCollision(*part, true);
    destroySprite();
}

void MineCart::setHeroInside(bool isInside) {
    playerInsideCart_ = hero().isInMineCart = isInside;
    parts_[0]->collisionDisabled = parts_[1]->collisionDisabled = isInside;
}

PushCart::PushCart(Level& level, const ObjectRecord& object) : MovingPlatform(level, object, MoverKind::PushCart) {
    Sequence wheel{"wheel", {}, 300};
    for (int i = 0; i < kWheelFrames; ++i) {
        // Gives 161_PushCartWheelAnimation01 for the first frame and 168_PushCartWheelAnimation08
        // for the last.
        const std::string frame = fmt::format("{}_PushCartWheelAnimation{:02}", kFirstPushCartTile + i, i + 1);
        wheel.frames.push_back(atlas(AtlasId::TrainTileSheet).frame(frame));
    }
    showGroup(startPlacement()).add<AnimatedImage>(Sequences{wheel}).play();
    setOut();
}

} // namespace dz
