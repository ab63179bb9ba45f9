/*
 * Shows a blob of acid that bursts on touch, either on the ground or on the ceiling. The one on
 * the ground is animated and also looks at intervals for something solid beneath it, bursting when
 * there is none. Both ways end in burst(), which leaves a splash and removes the sprite. The
 * factory in the same place shows nothing and only takes up a strip one tile high.
 */
#include "game/sprite/obstacles/AcidBlob.h"

#include "app/App.h"
#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/effects/Effect.h"
#include "platform/time/Random.h"

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr int kGroundTestPeriod = 30;
constexpr Vec2 kGroundTestReach{0, 6};

} // namespace

AcidBlob::AcidBlob(Level& level, const ObjectRecord& object, BlobKind kind)
    : Sprite(level, "acidBlob", object), kind_(kind) {
    // As an enemy it is a target for the hero's attacks.
    isNonSolidCollidable = isEnemy = true;
    if (kind == BlobKind::Ground) {
        showOnGround();
    } else {
        showOnCeiling();
    }
}

void AcidBlob::showOnGround() {
    const auto frames = atlas(AtlasId::EnemiesSheet).frames("AcidBallGround", {1, 1, 1, 1, 1, 1, 2, 3});
    showAnimation({{"ground", frames, 1000}}, {.size = kSize, .centre = object.centre() + Vec2{0, 4}});
    // A random starting frame keeps neighbouring blobs from moving in step.
    animation().setFrame(app().random().between(3, 8));
    animation().play();
    setBoundingBox({15, 14, 18, 13});
}

void AcidBlob::showOnCeiling() {
    showImage(atlas(AtlasId::ObstaclesSheet).frame("AcidBallCeiling03"),
              {.size = kSize, .centre = object.centre() + Vec2{0, -2}});
    setBoundingBox({13, 21, 22, 9});
    // The ground test lives in update(), so a blob on the ceiling bursts only through a collision.
    switchOff(Hook::Update);
}

void AcidBlob::update() {
    // The query runs in one update out of 30, so a blob may outlast its ground by up to that many.
    if (++updatesSinceGroundTest_ < kGroundTestPeriod) return;
    updatesSinceGroundTest_ = 0;
    if (level.query(box().movedBy(kGroundTestReach), [](Sprite& other) { return other.isSolid; }).empty()) burst();
}

void AcidBlob::onCollision(Player& hero, const Contact& /*contact*/) {
    // The hero wins only by a jump attack from above, where his y is the smaller. Otherwise he is
    // hurt, and a ceiling blob hurts him in any case.
    if (kind_ == BlobKind::Ground && hero.jumpAttack && hero.levelPosY() < levelPosY()) {
        hero.onJumpAttack(*this);
    } else {
        hero.onTakeDamage(damage, this);
    }
    burst();
}

void AcidBlob::burst() {
    // The collision hook also serves as the mark of a blob that has not burst yet, so a second
    // call makes no second splash.
    if (!has(Hook::OnCollision)) return;
    level.spawn<Effect>(EffectKind::AcidSplash, levelPos());
    switchOff(Hook::OnCollision);
    switchOff(Hook::Update);
    removeSoon();
}

AcidBlobFactory::AcidBlobFactory(Level& level, const ObjectRecord& object) : Sprite(level, "acidBlobFactory", object) {
    showNothing({.size = {object.width, kTileSize}});
}

} // namespace dz
