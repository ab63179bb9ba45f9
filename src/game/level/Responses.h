#pragma once

#include "platform/boxes/Contact.h"

namespace dz {

class BoxWorld;
class Level;

// The level's own answers for a filter to give, beside the standard ones. Each ends in a slide or a cross.
namespace response {
inline constexpr Response kPlatform = customResponse(0);
inline constexpr Response kMovingPlatform = customResponse(1);
inline constexpr Response kEnemyCollision = customResponse(2);  // the hero meets an enemy
inline constexpr Response kPlayerCollision = customResponse(3); // an enemy meets the hero
inline constexpr Response kCrusherCollision = customResponse(4);
inline constexpr Response kLadderCollision = customResponse(5);
inline constexpr Response kItemLadderCollision = customResponse(6);
inline constexpr Response kMeshCollision = customResponse(7);
inline constexpr Response kClimbingWallCollision = customResponse(8);
inline constexpr Response kSpikeCollision = customResponse(9);
inline constexpr Response kRisingSpikeCollision = customResponse(10);
inline constexpr Response kFallingPlatformCollision = customResponse(11);
inline constexpr Response kSceneExitCollision = customResponse(12);
inline constexpr Response kJunkyardBossBodyCollision = customResponse(13);
} // namespace response

void addLevelResponses(BoxWorld& world, Level& level);

} // namespace dz
