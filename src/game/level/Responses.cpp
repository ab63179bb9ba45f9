/*
 * Decides for a contact whether the mover slides along the other box or crosses it, and applies
 * what goes with that: damage, stomps, landing flags, zeroed speeds. addLevelResponses registers
 * the table's rows; on a contact, a row's lambda packs the hero, both sprites and the boxes into a
 * Meeting for its function. The functions keep no state of their own but write flags to the
 * sprites, such as playerIsOnTop, that later contacts read. Smaller y is higher, so a downward hit
 * has a normal y of -1.
 */
#include "game/level/Responses.h"

#include "game/Level.h"
#include "game/sprite/Player.h"
#include "platform/Runtime.h"

namespace dz {
namespace {

// One contact, with the questions that the responses keep asking about it.
struct Meeting {
    // The level's player, who may be the mover or, when an enemy moves into him, the other sprite.
    Player& hero;
    Sprite& mover;
    Sprite& other;
    const Contact& contact;
    const Rect& start; // the mover's box at the start of the whole move

    bool startsAbove(double slack = 0) const { return start.bottom() <= contact.otherRect.top() + slack; }
    bool startsBelow() const { return contact.otherRect.bottom() <= start.top(); }
    bool startsLeft() const { return start.right() <= contact.otherRect.left(); }
    bool startsRight() const { return contact.otherRect.right() <= start.left(); }
    bool comesDown() const { return contact.normal.y == -1; }
    bool comesUp() const { return contact.normal.y == 1; }

    // Touching edges count: with a normal x of -1, an itemRect ending at x 50 is beside a box
    // starting at 50, but one ending at 51 is not.
    bool comesFromBeside() const {
        return (contact.normal.x == 1 && contact.itemRect.left() >= contact.otherRect.right()) ||
               (contact.normal.x == -1 && contact.itemRect.right() <= contact.otherRect.left());
    }
};

// With a ladder's top at 100, a mover whose bottom edge starts at 101 still lands, and one at
// 101.5 crosses.
constexpr double kLadderTopSlack = 1;

bool cannotBeStomped(const Sprite& enemy) {
    return enemy.isJunkyardBoss || enemy.isJunkyardBossEye;
}

// The on-sprite flags change only while playerIsOnTop is still false; grounding is renewed on
// every contact.
Response landOn(const Meeting& m) {
    if (m.other.playerIsOnTop == false) {
        m.other.playerIsOnTop = true;
        m.hero.isOnSprite = true;
    }
    m.hero.setGrounded(true);
    return Response::Slide;
}

Response passThroughPlatform(const Meeting& m) {
    if (m.hero.isTakingOff()) m.other.offCollision();
    return Response::Cross;
}

Response platform(const Meeting& m) {
    return m.startsAbove() && !m.hero.isTakingOff() ? landOn(m) : passThroughPlatform(m);
}

Response movingPlatform(const Meeting& m) {
    // Unlike on a plain platform, a hero who is taking off still lands if vy is 0 or more; with a
    // negative vy he passes through.
    if (m.startsAbove() && (m.other.vy >= 0 || !m.hero.isTakingOff())) {
        // Has to come before landOn, which sets playerIsOnTop and would make this test fail.
        if (m.other.playerIsOnTop == false) m.hero.isOnMovingPlatform = true;
        return landOn(m);
    }
    if (m.other.solidSideWalls && m.comesFromBeside() && !m.hero.isUsing(Ability::Grapple)) return Response::Slide;
    return passThroughPlatform(m);
}

Response enemyCollision(const Meeting& m) {
    const Log& log = m.hero.runtime().log;
    if (m.hero.jumpAttack) {
        // A jump attack strikes only when the boxes don't yet overlap; an overlapping contact
        // neither stomps the enemy nor hurts the hero.
        if (m.contact.overlaps) return Response::Cross;
        log.print("Level: ENEMY JUMP ATTACK");
        if (!cannotBeStomped(m.other)) m.hero.onJumpAttack(m.other);
        return Response::Cross;
    }
    // In the air the hero brushes past an enemy's top and sides unhurt.
    const bool isGlancing = !m.contact.overlaps && !m.hero.isStanding() && !m.comesUp();
    const bool isHarmless = m.other.isMoving() || m.other.isInvincible || cannotBeStomped(m.other);
    if (!isGlancing && !isHarmless && !m.hero.isInvincible) {
        log.print("Level: player walked into enemy");
        m.hero.onTakeDamage(m.other.damage, &m.other);
    }
    return Response::Cross;
}

// Mirrors enemyCollision with the roles swapped: the mover is the one stomped, and the hero takes
// no damage here.
Response playerCollision(const Meeting& m) {
    if (!m.contact.overlaps && m.hero.jumpAttack && !cannotBeStomped(m.mover)) m.hero.onJumpAttack(m.mover);
    return Response::Cross;
}

// From anywhere but beside or below the hero goes in, so that the crusher's own contact hook can crush him.
Response crusherCollision(const Meeting& m) {
    const bool comesFromBelow = m.other.isFall == false && m.contact.itemRect.top() >= m.contact.otherRect.bottom();
    const bool isBlocked = !m.hero.isCrushed && !m.other.crushedPlayer && (m.comesFromBeside() || comesFromBelow);
    return isBlocked ? Response::Slide : Response::Cross;
}

Response ladderCollision(const Meeting& m) {
    const bool isClimbing = m.mover.isPlayer && m.hero.isClimbing;
    if (isClimbing || !m.comesDown() || !m.startsAbove(kLadderTopSlack)) return Response::Cross;
    if (m.mover.isPlayer) {
        m.hero.setIsOnSprite(true);
        m.hero.currentVelY = 0;
    }
    m.mover.isJumping = false;
    return Response::Slide;
}

Response itemLadderCollision(const Meeting& m) {
    if (!m.startsAbove(kLadderTopSlack)) return Response::Cross;
    m.mover.onLanding();
    return Response::Slide;
}

Response meshCollision(const Meeting& /*m*/) {
    return Response::Cross;
}

Response climbingWallCollision(const Meeting& m) {
    return m.comesUp() && m.startsBelow() ? Response::Slide : Response::Cross;
}

bool pointsSideways(const Sprite& spikes) {
    return spikes.spikeDirection == SpikeDirection::Left || spikes.spikeDirection == SpikeDirection::Right;
}

// Needs both a start on the pointed side and a hit from that side, so touching a flank or the back
// does no harm.
bool meetsPoints(const Meeting& m) {
    switch (m.other.spikeDirection) {
    case SpikeDirection::Up: return m.startsAbove() && m.comesDown();
    case SpikeDirection::Down: return m.startsBelow() && m.comesUp();
    case SpikeDirection::Left: return m.startsLeft() && m.contact.normal.x == -1;
    case SpikeDirection::Right: return m.startsRight() && m.contact.normal.x == 1;
    }
    return false;
}

Response spikeCollision(const Meeting& m) {
    if (meetsPoints(m)) m.hero.onTakeDamage(m.other.damage, &m.other);
    // Sliding against sideways spikes level with the hero's feet, say both at y 200, would stop
    // him like a wall; crossing lets him pass over.
    const bool skimsTop =
        pointsSideways(m.other) && m.start.bottom() == m.contact.otherRect.top() && m.contact.normal.y == 0;
    return skimsTop ? Response::Cross : Response::Slide;
}

// Goes by the start of the move alone: upright spikes spanning x 100 to 120 spare a hero whose
// right edge starts at 100 and hurt one at 101.
Response risingSpikeCollision(const Meeting& m) {
    const bool isClear =
        pointsSideways(m.other) ? m.startsAbove() || m.startsBelow() : m.startsLeft() || m.startsRight();
    if (!isClear) m.hero.onTakeDamage(m.other.damage, &m.other);
    return Response::Cross;
}

Response fallingPlatformCollision(const Meeting& m) {
    const double side = m.contact.normal.x;
    // A normal x of 0 blocks too, as long as he started wholly to one side.
    if (m.hero.baseSpeedY != 0 && ((side != 1 && m.startsLeft()) || (side != -1 && m.startsRight()))) {
        m.hero.currentVelX = 0;
        return Response::Slide;
    }
    if (m.comesUp() || !m.startsAbove()) return Response::Cross;
    m.hero.setIsOnSprite(true);
    // A platform that is already dropping leaves his vertical speed alone.
    if (!m.other.isDropping) m.hero.currentVelY = 0;
    return Response::Slide;
}

Response sceneExitCollision(const Meeting& m) {
    if (!m.other.isUpDownExit) return Response::Cross;
    // A rising hero is stopped unless he is climbing or the exit may be entered from below; a
    // descending one is stopped only while attached.
    if (!m.hero.isClimbing && m.comesUp() && !m.other.enterFromBottom) {
        m.hero.currentVelY = 0;
        return Response::Slide;
    }
    return m.hero.isAttached && m.comesDown() ? Response::Slide : Response::Cross;
}

Response junkyardBossBodyCollision(const Meeting& m) {
    return !m.hero.isBeingPushed && !m.comesUp() && m.startsAbove() ? landOn(m) : Response::Cross;
}

struct Row {
    Response name;
    Response (*respond)(const Meeting&);
};

constexpr Row kResponses[] = {
    {response::kPlatform, platform},
    {response::kMovingPlatform, movingPlatform},
    {response::kEnemyCollision, enemyCollision},
    {response::kPlayerCollision, playerCollision},
    {response::kCrusherCollision, crusherCollision},
    {response::kLadderCollision, ladderCollision},
    {response::kItemLadderCollision, itemLadderCollision},
    {response::kMeshCollision, meshCollision},
    {response::kClimbingWallCollision, climbingWallCollision},
    {response::kSpikeCollision, spikeCollision},
    {response::kRisingSpikeCollision, risingSpikeCollision},
    {response::kFallingPlatformCollision, fallingPlatformCollision},
    {response::kSceneExitCollision, sceneExitCollision},
    {response::kJunkyardBossBodyCollision, junkyardBossBodyCollision},
};

} // namespace

void addLevelResponses(BoxWorld& world, Level& level) {
    for (const Row& row : kResponses) {
        // Holds the level by reference, so it must outlive these responses, and asks for the
        // player anew at each contact. The cast is unchecked: the moving item must be a Sprite.
        world.addResponse(row.name, [&level, respond = row.respond](const Contact& contact, const Rect& start) {
            return respond({level.player(), static_cast<Sprite&>(*contact.item), otherOf(contact), contact, start});
        });
    }
}

} // namespace dz
