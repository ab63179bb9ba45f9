/*
 * Turns posts about the centre of their map object and hurts the hero through what they carry. A
 * `RotatingSaw` spawns a separate blade and moves it in step with its own angle. A
 * `RotatingEnemyColBox` spawns the visible arm and, while the hero is in its zone, tests a line at
 * the arm's angle.
 */
#include "game/sprite/obstacles/Rotating.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/Sheets.h"
#include "platform/core/Angle.h"

namespace dz {
namespace {

constexpr double kDefaultSpeed = 2;
constexpr double kSawPostThickness = 15;
constexpr double kArmThickness = 31;
constexpr Size kBladeSize{48, 42};
constexpr Rect kBladeBox{20, 20, 28, 22};

} // namespace

RotatingPost::RotatingPost(Level& level, const ObjectRecord& object, double thickness)
    : Sprite(level, "rotatingEnemy", object), speed_(properties.number("speed", kDefaultSpeed)) {
    isPlayerFilter = true;
    const ImageFrame post = loadPicture(runtime(), "images/rotating-saw-post.png");
    // With the anchor at its left end, the picture turns about the object's centre instead of its
    // own middle.
    showImage(post, {.size = {object.width / 2, thickness}, .sourceSize = post.size}).anchorX = 0;
}

void RotatingPost::update() {
    view().rotation = rotAngle_;
    rotAngle_ += speed_;
}

Saw::Saw(Level& level, const ObjectRecord& object) : Sprite(level, "saw", object) {
    isEnemy = true;
    // The blade starts at the right end of the path, where angle 0 puts it.
    showAnimation({{"isOn", loadSheet(runtime(), "images/saw-large-sheet.png", kBladeSize), 600}},
                  {.size = kBladeSize, .centre = object.centre() + Vec2{object.width / 2, 0}})
        .play();
    setBoundingBox(kBladeBox);
}

// Being asked is enough: it cuts a hero who shares a grid cell with its path, whether or not the boxes touch.
Response Saw::filter(Sprite& other) {
    if (!other.isPlayer) return Response::Ignore;
    playSound(Sound::EnemyCollide);
    hero().onTakeDamage(damage, nullptr);
    return Response::Cross;
}

RotatingSaw::RotatingSaw(Level& level, const ObjectRecord& object)
    : RotatingPost(level, object, kSawPostThickness), blade_(level.spawn<Saw>(object)) {}

void RotatingSaw::update() {
    // The angle is read before the base class advances it, so blade and post show the same one. In
    // an object of 200 by 100, 90 degrees puts the blade 50 below the centre.
    const Vec2 way = unitVector(rotAngle());
    if (blade_) level.moveSprite(*blade_, levelPos() + Vec2{object.width / 2 * way.x, object.height / 2 * way.y});
    RotatingPost::update();
}

RotatingEnemy::RotatingEnemy(Level& level, const ObjectRecord& object) : RotatingPost(level, object, kArmThickness) {}

RotatingEnemyColBox::RotatingEnemyColBox(Level& level, const ObjectRecord& object)
    : Sprite(level, "rotatingEnemy", object) {
    isPlayerFilter = true;
    showNothing({.size = {object.width, object.height}});
    arm_ = level.spawn<RotatingEnemy>(object);
}

void RotatingEnemyColBox::onCollision(Player& hero, const Contact& /*contact*/) {
    if (!arm_) return;
    const Vec2 tip = levelPos() + unitVector(arm_->rotAngle()) * (levelWidth() / 2);
    // The zone is a box, but the arm is only a line from its centre, so a hero standing beside the
    // line is spared.
    if (level.querySegment(levelPos(), tip, [](Sprite& other) { return other.isPlayer; }).empty()) return;
    playSound(Sound::EnemyCollide);
    hero.onTakeDamage(damage, nullptr);
}

} // namespace dz
