/*
 * Builds the machine's hull and rollers, and the base they share with the eye. Each part holds a
 * handle to the machine and picks its sequence and box from the machine's facing. The hull runs
 * the turn: it hides the other parts during the front view and reports back when the turn is over.
 * It also breaks falling platforms and lets its rider go. The rollers change gait without a jump
 * in the picture, and crush the hero for a set time that their own timer ends.
 */
#include "game/sprite/enemies/bosses/JunkyardBossParts.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "game/sprite/enemies/bosses/JunkyardBoss.h"
#include "game/sprite/enemies/bosses/JunkyardBossEye.h"
#include "game/sprite/obstacles/FallingPlatform.h"

namespace dz {
namespace {

constexpr int kFrontViewFrame = 2;
constexpr Size kWheelsSize{223, 84};
constexpr int kWheelFrames = 8;
constexpr double kWalkTime = 900;
constexpr double kRunTime = 600;
constexpr double kCrushSpeed = 24;
constexpr double kCrushTime = 750;

ObjectRecord recordFor(const JunkyardBoss& boss, std::string name, Vec2 offset, Size size) {
    ObjectRecord record = objectAt(boss.levelPos() + offset, size, boss.level.layerOf(MapLayer::Items));
    record.name = std::move(name);
    return record;
}

} // namespace

Rect facingBox(Rect box, int faceX) {
    // Mirrors the box within the machine's width of 223. The eye's box starts at 146 and is 13
    // wide, so it ends at 159 and, facing right, starts at 223 - 159 = 64.
    if (faceX == 1) box.x = JunkyardBoss::kSize.width - box.right();
    return box;
}

JunkyardBossPart::JunkyardBossPart(Level& level, JunkyardBoss& machine, std::string partName, Vec2 offset, Size size)
    : Enemy(level, recordFor(machine, std::move(partName), offset, size)), boss(machine) {
    dontHideOnDeath = true;
}

void JunkyardBossPart::show(Sequences sequences) {
    showAnimation(std::move(sequences), {.size = {object.width, object.height}});
}

std::string JunkyardBossPart::facing(std::string_view stem) const {
    return std::string(stem).append(boss->faceX == 1 ? "Right" : "");
}

JunkyardBossBody::JunkyardBossBody(Level& level, JunkyardBoss& machine)
    : JunkyardBossPart(level, machine, "junkyardBossBody", {}, JunkyardBoss::kSize) {
    isJunkyardBossBody = true;
    playerIsOnTop = false;
    const Atlas& art = atlas(AtlasId::BossSpritesheet);
    show(
        {{"body", art.frames("JunkyardBossBody", 1, 4), 2000},
         {"bodyRight", art.frames("JunkyardBossBodyRight", 1, 4), 2000},
         {"turnRight", art.frames({"JunkyardBossBody01", "JunkyardBossFront", "JunkyardBossBodyRight01"}), 500, kOnce},
         {"turnLeft", art.frames({"JunkyardBossBodyRight01", "JunkyardBossFront", "JunkyardBossBody01"}), 500, kOnce}});
    // The same for both facings: 55 + 113 = 168, and 223 - 168 is 55 again. A deck box that is not
    // centred would have to go through facingBox.
    setBoundingBox({55, 97, 113, 24});
    setLighting(false); // or the tile map would paint over the machine's hit flash
    showRolling();
}

void JunkyardBossBody::showTurnAnimation() {
    // The sequence is named for the side he turns to, so this must run while faceX still holds the
    // old side: facing left (-1) plays "turnRight".
    play(sided("turn", -boss->faceX));
}

void JunkyardBossBody::spriteListener(const AnimationEvent& event) {
    // The front view has wheels and an eye of its own.
    const bool isSideView = !isSided(event.sequence, "turn") || event.frame != kFrontViewFrame;
    boss->wheels().setVisible(isSideView);
    boss->eye().setVisible(isSideView);
    if (endsSided(event, "turn")) boss->turnCompleted();
}

Response JunkyardBossBody::filter(Sprite& other) {
    // Platforms whose collisions are already off are ignored, like everything else.
    return other.isFallingPlatform && !other.collisionDisabled ? Response::Cross : Response::Ignore;
}

void JunkyardBossBody::handleCollisions(const MoveResult& move) {
    for (const Contact& contact : move.contacts) {
        if (auto* platform = otherOf(contact).as<FallingPlatform>()) platform->breakPlatform();
    }
}

void JunkyardBossBody::offCollision() {
    // Callers need not check for a rider first: the flame calls this on every hit, wherever the
    // hero stands.
    if (playerIsOnTop != true) return;
    playerIsOnTop = false;
    Player& rider = hero();
    rider.isOnSprite = rider.isGrounded = false;
    // Clears his base speed, so that he does not keep it once he has left the deck.
    rider.baseSpeedX = rider.baseSpeedY = 0;
    rider.hasGravity = true;
}

// The right-facing frames are mirror images, so the sides in their sequences' names are swapped.
JunkyardBossWheels::JunkyardBossWheels(Level& level, JunkyardBoss& machine)
    : JunkyardBossPart(level, machine, "junkyardBossWheels", kOffset, kWheelsSize) {
    isJunkyardBossWheel = isJunkyardBoss = true;
    const Atlas& art = atlas(AtlasId::BossSpritesheet);
    Sequences sequences;
    for (const std::string mirror : {"", "Right"}) {
        const std::string stem = "JunkyardBossWheelAnimation" + mirror;
        for (const auto& [gait, time] : {std::pair("Walk", kWalkTime), std::pair("Run", kRunTime)}) {
            // "Left" runs the pictures from 8 to 1 and "Right" from 1 to 8. changeTo relies on the
            // two being exact reverses, and roll spells out these same names in its table.
            sequences.push_back({"wheels" + mirror + gait + "Left", art.frames(stem, kWheelFrames, 1), time});
            sequences.push_back({"wheels" + mirror + gait + "Right", art.frames(stem, 1, kWheelFrames), time});
        }
        sequences.push_back(
            {sided("wheelsStand", mirror.empty() ? -1 : 1), art.frames(stem, {kWheelFrames}), 0, kOnce});
    }
    show(std::move(sequences));
}

void JunkyardBossWheels::stand() {
    changeTo(boss->faceX == 1 ? "wheelsStandRight" : "wheelsStandLeft");
}

// Asked every frame, so the names are not put together anew each time.
void JunkyardBossWheels::roll(int heading, bool isFast) {
    constexpr std::string_view kNames[2][2][2] = {
        {{"wheelsWalkLeft", "wheelsWalkRight"}, {"wheelsRunLeft", "wheelsRunRight"}},
        {{"wheelsRightWalkLeft", "wheelsRightWalkRight"}, {"wheelsRightRunLeft", "wheelsRightRunRight"}}};
    const int faceX = boss->faceX;
    // The last index is 0 when the machine rolls the way it faces and 1 when it backs up. Facing
    // right and heading right gives -1 * 1 = -1, so 0, "wheelsRightWalkLeft"; facing left and
    // heading right gives 1, "wheelsWalkRight".
    changeTo(kNames[faceX == 1][isFast][-heading * faceX == 1]);
}

// The frame is counted from the other end, so that a reversal goes on from the picture that shows.
void JunkyardBossWheels::changeTo(std::string_view sequenceName) {
    // Without this, the call made every frame would keep flipping the picture instead of letting
    // the sequence run.
    if (sequence() == sequenceName) return;
    // Frame 3 of a "Left" sequence shows picture 6. 9 - 3 = 6, and frame 6 of the "Right" one
    // shows picture 6 too.
    const int frame = kWheelFrames + 1 - animation().frame();
    play(sequenceName);
    animation().setFrame(frame);
}

Rect JunkyardBossWheels::getBoundingBox() const {
    // The front view is narrower and centred: 59 + 105 = 164, and 223 - 164 = 59.
    if (boss && boss->isTurning) return {59, 25, 105, 29};
    // 53 is the mirrored 55: 55 + 115 = 170, and 223 - 170 = 53.
    return {boss && boss->faceX == 1 ? 53.0 : 55.0, 25, 115, 59};
}

void JunkyardBossWheels::onCollision(Player& hero, const Contact& /*contact*/) {
    if (hero.isGettingHit || hero.isCrushed || hero.isInvincible) return;
    if (ItemSprite* ability = hero.itemSprite()) ability->onCrush();
    hero.onTakeDamage(damage, this);
    // Set after the damage call, so this downward speed stands whatever that call does to his
    // velocity.
    hero.currentVelY = kCrushSpeed;
    hero.isCrushed = true;
    // isCrushed keeps the rollers from hitting him again until the timer ends. The timer advances
    // in the wheels' own update, so they must go on updating for him to be released.
    crushTimer_.start(kCrushTime, [&hero] { hero.isCrushed = false; });
}

} // namespace dz
