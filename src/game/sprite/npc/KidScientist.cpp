/*
 * Sets up the kid scientist as a walking enemy and keeps his picture in step with his movement.
 * WalkingEnemy does the pacing, and updateSequence() shows standing, walking or turning to match.
 * A script takes over through removeUpdateAndListeners(), while the scene "bgBoss" stops him in
 * the constructor.
 */
#include "game/sprite/npc/KidScientist.h"

#include "game/sprite/npc/StoryActors.h"

namespace dz {
namespace {

constexpr Size kSize{48, 48};
constexpr Rect kBox{13, 0, 22, 48};
constexpr int kHealth = 3;
constexpr double kPace = 1.4;

Sequences kidSequences(const Atlas& npc) {
    Sequences sequences = walkAndTurnSequences(npc, "KidScientist");
    sequences.push_back({"stand", {npc.frame("KidScientistFront")}, 0, kOnce});
    sequences.push_back({"standRight", npc.frames("KidScientistIdleRight", 1, 4), 1250});
    sequences.push_back({"standRightIdle", npc.frames("KidScientistIdleRight", 1, 4), 1250});
    sequences.push_back({"standLeft", npc.frames("KidScientistIdleLeft", 1, 4), 1250});
    sequences.push_back({"kickLeft", npc.frames("KidScientistKickingLeft", 1, 6), 600, kOnce});
    return sequences;
}

} // namespace

KidScientist::KidScientist(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    showAnimation(kidSequences(atlas(AtlasId::NPCSheet)), {.size = kSize, .layer = layerOf(MapLayer::Sprites)});
    setBoundingBox(kBox);
    setHealth(kHealth);
    spoilLevel = 1;
    acc = kPace;
    // The opening scene has no main loop to find this out.
    isNearScreen = true;
    hasGravity = false;
    play("stand");
    walking_ = &moveBy<WalkingEnemy>();

    // This must come after acc has been given kPace, since it cancels that. With the speeds at
    // zero and no updates, he stays put until something else moves him.
    if (properties.text("scene") == "bgBoss") {
        currentVelX = currentVelY = acc = 0;
        switchOff(Hook::Update);
    }
}

void KidScientist::updateSequence() {
    if (!has(Hook::UpdateSequence)) return;
    // He stands only if he is at rest and not turning. A turn at zero speed still gets its own
    // sequence.
    switchTo(!isTurning && currentVelX == 0 ? sided("stand", directionX) : walkOrTurnSequence(*this));
}

void KidScientist::removeUpdateAndListeners() {
    switchOff(Hook::Update);
    // The movement is a separate object with its own part in turns, so the flag is cleared there
    // as well as the hook here.
    walking_->finishesTurns = false;
}

} // namespace dz
