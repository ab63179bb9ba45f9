#pragma once

#include <optional>

namespace dz {

enum class SpikeDirection { Up, Down, Left, Right };

// What a level object is to the others. Collision filters and responses decide by these alone, so that no mover needs
// to know the classes it may meet. A class sets those that apply in its constructor.
struct SpriteTraits {
    // How it is met.
    bool isBoxEnabled = true;
    bool collisionDisabled = false;
    bool isWall = false;
    bool isSolid = false;
    bool isCollectible = false;
    bool isNonSolidCollidable = false;
    bool isPlayerFilter = false; // one of the hero's own hit boxes

    // Who it is.
    bool isPlayer = false;
    bool isEnemy = false; // enemies and their shots, until they die
    bool isProjectile = false;
    bool isItem = false;
    bool isScrapMetal = false;
    bool isEffect = false; // scripts that drive the frames themselves keep updating these

    // Things to stand on and to climb.
    bool isPlatform = false;
    bool isDisappearingPlatform = false;
    bool isMovingPlatform = false;
    bool solidSideWalls = false;
    bool isMineMovingPlatformLong = false;
    bool isFallingPlatform = false;
    bool isDropping = false;
    bool isSpring = false;
    bool isLadder = false;
    bool isMesh = false;
    bool isClimbingWall = false;
    double surfaceSpeed = 0; // of a belt; pick-ups that lie on it ride along

    // Things that hurt.
    bool isDeathRectangle = false;
    bool isRisingWater = false; // a kill volume that spares pick-ups
    bool isDamagingRectangle = false;
    bool isTrainGround = false;
    bool isCannon = false;
    bool isCrusher = false;
    bool crushedPlayer = false;
    std::optional<bool> isFall; // a crusher blocks from below only while this is present and false
    bool isSpikes = false;
    bool isRisingSpikes = false;
    SpikeDirection spikeDirection = SpikeDirection::Up;

    // Things that break.
    bool isBreakable = false;
    bool isBreakableWall = false;
    bool isBroken = false;
    std::optional<int> breakDirectionX; // the only direction of blow that counts

    // Zones and markers.
    bool isFinishLine = false;
    bool isSceneExit = false;
    bool isUpDownExit = false;
    bool enterFromBottom = false;
    bool isTrigger = false;
    bool isTriggered = false;
    bool isSecretArea = false;
    bool isEnemyWall = false;
    bool isSolidCameraWall = false;
    bool isDeathCameraWall = false;
    bool isCameraDeathRectangle = false;

    // Foes with rules of their own.
    bool isPickBot = false;
    bool isGrowBot = false;
    bool isJunkyardBoss = false;
    bool isJunkyardBossBody = false;
    bool isJunkyardBossWheel = false;
    bool isJunkyardBossEye = false;
    bool isOpen = false; // the eye
    bool isPlatformDestroyer = false;

    bool isWallOrSolid() const { return isWall || isSolid; }
    // Blows and shots pass through the junkyard machine, all but its open eye.
    bool isJunkyardArmour() const {
        return isJunkyardBoss || isJunkyardBossBody || isPlatformDestroyer || (isJunkyardBossEye && !isOpen);
    }
};

} // namespace dz
