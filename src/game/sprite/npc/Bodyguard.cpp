/*
 * Puts together a guard's sequences from two atlases and chooses among them by his state. The
 * constructor sets him up as an enemy with no acceleration and attaches the walking movement.
 * After that updateSequence() picks a hit, a turn or a dash, in this order of precedence.
 * Standing, walking, punching and jumping are not among its choices and have to be played by
 * someone else.
 */
#include "game/sprite/npc/Bodyguard.h"

#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {
namespace {

constexpr Size kSize{72, 72};
constexpr Rect kBox{16, 0, 40, 72};
constexpr int kHealth = 2;
constexpr int kHitRepeats = 3;

Sequences guardSequences(const Atlas& npc, const Atlas& boss) {
    Sequences sequences{
        {"stand", {npc.frame("GuardFront")}, 350, kOnce},
        {"standIdle", npc.frames("GuardFrontIdle", 1, 2), 1250},
        {"standLeftIdle", npc.frames("GuardStandingLeftIdle", 2, 1), 1250},
        {"turnLeft", npc.frames({"GuardWalkingRight01", "GuardFront", "GuardWalkingLeft01"}), 350, kOnce},
        // Shorter, since he starts it from facing the front.
        {"turnRight", npc.frames({"GuardFront", "GuardWalkingRight01"}), 250, kOnce},
    };
    for (const Side& side : bothSides()) {
        const std::string& s = side.name;
        const ImageFrame& standing = npc.frame("GuardWalking" + s + "01");
        auto punch = npc.frames("GuardPunching" + s, 1, 6);
        // The standing frame in front makes seven frames of six and moves each punching picture
        // back by one place. kImpactFrame counts places in this longer list, so it must change if
        // the extra frame goes.
        punch.insert(punch.begin(), standing);
        sequences.push_back({"stand" + s, {standing}, 350, kOnce});
        sequences.push_back({"walk" + s, npc.frames("GuardWalking" + s, 1, 8), 900});
        sequences.push_back({"dash" + s, boss.frames("GuardDashing" + s, 1, 8), 500});
        sequences.push_back({"punch" + s, std::move(punch), 800, kOnce});
        sequences.push_back({"jump" + s, boss.frames("GuardJump" + s, 1, 3), 350, kOnce});
        sequences.push_back({"gettingHit" + s, boss.frames("GuardHitAnimation" + s, 1, 2), 350, kHitRepeats});
    }
    return sequences;
}

} // namespace

Bodyguard::Bodyguard(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    showAnimation(guardSequences(atlas(AtlasId::NPCSheet), atlas(AtlasId::BossSpritesheet)),
                  {.size = kSize, .layer = layerOf(MapLayer::Sprites)});
    setBoundingBox(kBox);
    setHealth(kHealth);
    spoilLevel = 1;
    facePlayerOnGettingHit = true;
    acc = 0;
    // Only the presence of "speed" matters here, not its value.
    play(properties.has("speed") ? "dashRight" : "dashLeft");
    moveBy<WalkingEnemy>().overrideMoving = true;
}

void Bodyguard::updateSequence() {
    // Whoever plays a sequence of his own must switch this hook off first, or the next call
    // replaces that sequence.
    if (!has(Hook::UpdateSequence)) return;
    if (isGettingHit) {
        switchTo(sided("gettingHit", directionX));
    } else if (isTurning) {
        // Turns are named after the side he ends up facing, which is the opposite of directionX
        // here: at 1 this is "turnLeft".
        switchTo(sided("turn", -directionX));
    } else {
        // A velocity of zero counts as left.
        switchTo(currentVelX > 0 ? "dashRight" : "dashLeft");
    }
}

} // namespace dz
