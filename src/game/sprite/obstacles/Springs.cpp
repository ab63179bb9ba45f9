/*
 * Sinks a spring under a landing hero, throws him, and raises the box again once he has gone. The
 * base class handles the landing and the throw, while the derived classes set the pace: `Spring`
 * by animation events, `LongSpring` by one stage per update. They meet in `isLaunchPending`, which
 * a derived class sets at full compression and the base's `update` clears.
 */
#include "game/sprite/obstacles/Springs.h"

#include "game/Level.h"
#include "game/sprite/Player.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dz {
namespace {

// By the frame of "bounceDown".
constexpr std::array<double, 6> kPadDepths{0, 2, 5, 7, 10, 10};

// A bed's bounce, from rest. Once down, the box stays down until the hero has left.
struct Stage {
    int frame;
    // Empty leaves the box as it is.
    std::optional<double> depth;
};
constexpr std::array<Stage, 9> kStages{{{1, {}}, {5, {}}, {4, 5}, {3, 7}, {2, 10}, {3, {}}, {4, {}}, {5, {}}, {1, {}}}};
// The first stage after the deepest one. The bed starts at stage 1 on landing, so the throw comes
// four updates later.
constexpr std::size_t kLaunchStage = 5;

// Posts stand under every third piece from the middle, but never next to an end.
std::string_view stemOfPiece(int index, int count) {
    if (index == 0) return "SpringLeft";
    if (index == count - 1) return "SpringRight";
    // Of 11 pieces the middle is 5, so posts go under 2, 5 and 8. Of 9 the middle is 4; 1 and 7
    // would match too but are next to the ends, so only 4 gets one.
    const bool hasPost = (index - count / 2) % 3 == 0 && index > 1 && index < count - 2;
    return hasPost ? "SpringCenterPost" : "SpringCenter";
}

} // namespace

SpringBase::SpringBase(Level& level, const ObjectRecord& object) : Sprite(level, "spring", object) {
    isSolid = isSpring = true;
}

void SpringBase::onCollision(Player& hero, const Contact& contact) {
    // Only a landing from above counts, and only at rest; otherwise a hero still touching the top
    // would restart the compression.
    if (contact.normal.y != -1 || !isAtRest()) return;
    hero.jumpAttack = hero.jumpAttackBounce = false;
    hero.isOnSpring = true;
    if (hero.isUsing(Ability::SteamPack)) hero.itemSprite()->stop();
    compress();
}

void SpringBase::update() {
    if (!isLaunchPending) return;
    playSound(Sound::Spring);
    Player& jumper = hero();
    // Once thrown he moves upwards, so this does not throw him again on the following updates
    // while he is still in the area.
    if (jumper.currentVelY >= 0) {
        jumper.currentVelY = -Player::jumpHeight * velYMultiplier;
        jumper.isSpringBounce = true;
        jumper.setJumping(true);
        jumper.isOnSpring = false;
    }
    // The box rises only when he is out of the area, as it would otherwise come up into him.
    if (level.query(levelRect(), [](Sprite& other) { return other.isPlayer; }).empty()) {
        sinkTo(0);
        isLaunchPending = jumper.isOnSpring = false;
    }
}

void SpringBase::sinkTo(double depth) {
    // The top goes down and the height shrinks by as much, so the bottom stays where it is.
    setBoundingBox({0, depth, levelWidth(), levelHeight() - depth});
    level.updateSprite(*this);
}

Spring::Spring(Level& level, const ObjectRecord& object) : SpringBase(level, object) {
    const Atlas& art = atlas(AtlasId::ObstaclesSheet);
    showAnimation({{"stationary", art.frames("SpringAnimation", {1}), 0, kOnce},
                   {"bounceDown", art.frames("SpringAnimation", {1, 5, 4, 3, 2, 2}), 150, kOnce},
                   {"bounceUp", art.frames("SpringAnimation", {2, 3, 4, 5, 1}), 175, kOnce}},
                  {.size = {kTileSize, kTileSize}});
}

void Spring::onAnimation(const AnimationEvent& event) {
    const bool isEnd = event.phase == AnimationPhase::Ended;
    if (event.sequence == "bounceUp" && isEnd) {
        play("stationary");
    } else if (event.sequence == "bounceDown" && isEnd) {
        // The end of "bounceDown" has to be tested before its other events, or the last one would
        // merely sink the pad and never launch.
        play("bounceUp");
        isLaunchPending = true;
    } else if (event.sequence == "bounceDown") {
        // Frames count from 1. "bounceDown" and `kPadDepths` both have six entries and must keep
        // the same length, since `at` throws beyond the end.
        sinkTo(kPadDepths.at(static_cast<std::size_t>(event.frame - 1)));
    }
}

LongSpring::LongSpring(Level& level, const ObjectRecord& object) : SpringBase(level, object) {
    velYMultiplier = properties.number("velYMultiplier", velYMultiplier);
    Group& bed = showGroup({.size = {object.width, kTileSize}});
    // Pieces overlap where the width is no whole number of tiles.
    const int count = std::max(static_cast<int>(std::ceil(object.width / kTileSize)), 2);
    const double span = object.width - kTileSize;
    for (int i = 0; i < count; ++i) {
        const std::string_view stem = stemOfPiece(i, count);
        auto& image = bed.add<Image>(atlas(AtlasId::Obstacles2Sheet).frames(stem, {1}).front());
        // The end pieces stay flush with the bed and the rest spread evenly. At 2.5 tiles wide
        // there are 3 pieces, centred at -0.75, 0 and 0.75 tiles. The minimum of two pieces keeps
        // the divisor from being zero.
        image.setPosition({std::round(span * i / (count - 1)) - span / 2, 0});
        pieces_.push_back({&image, stem});
    }
}

void LongSpring::onCollision(Player& hero, const Contact& contact) {
    const Rect& feet = contact.itemRect;
    const Rect bed = levelRect();
    const bool isOverLeftEnd = feet.left() < bed.left() && properties.has("embeddedLeft");
    const bool isOverRightEnd =
        feet.left() > bed.left() && feet.right() > bed.right() && properties.has("embeddedRight");
    if (!isOverLeftEnd && !isOverRightEnd) {
        SpringBase::onCollision(hero, contact);
    } else if (contact.normal.y == -1 && isAtRest()) {
        // Over an embedded end he simply stands as on the ground, and the bed is not compressed.
        hero.setGrounded(true);
    }
}

void LongSpring::update() {
    // Advancing first lets the launch stage take effect in the base's update straight away. After
    // the last stage the count wraps to 0, which is rest.
    if (!isAtRest()) showStage((stage_ + 1) % kStages.size());
    SpringBase::update();
}

void LongSpring::showStage(std::size_t stage) {
    stage_ = stage;
    for (const Piece& piece : pieces_)
        piece.image->setPicture(atlas(AtlasId::Obstacles2Sheet).frames(piece.stem, {kStages[stage].frame}).front());
    if (kStages[stage].depth) sinkTo(*kStages[stage].depth);
    if (stage == kLaunchStage) isLaunchPending = true;
}

} // namespace dz
