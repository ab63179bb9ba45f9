/*
 * Sets up a robot whose movement is left to WalkingEnemy, and builds the walk and turn sequences
 * that its relatives reuse under their own frame names.
 */
#include "game/sprite/enemies/PatrolBot.h"

#include "game/sprite/enemies/types/WalkingEnemy.h"

namespace dz {

Sequences patrol::walkSequences(const Atlas& atlas, const std::string& stem) {
    const std::string walking = stem + "Walking";
    Sequences sequences;
    for (const Side& side : bothSides()) {
        sequences.push_back({"walk" + side.name, atlas.frames(walking + side.name, 1, 3), 300});
        // A turn is named after the side it ends on: for "PatrolBot" turning left it shows
        // PatrolBotWalkingRight03, PatrolBotFront, PatrolBotWalkingLeft01.
        sequences.push_back({"turn" + side.name,
                             atlas.frames({walking + side.opposite + "03", stem + "Front", walking + side.name + "01"}),
                             350, kOnce});
    }
    return sequences;
}

PatrolBot::PatrolBot(Level& level, const ObjectRecord& object) : Enemy(level, object) {
    showAnimation(patrol::walkSequences(atlas(AtlasId::EnemiesSheet), "PatrolBot"), {.size = patrol::kSize});
    setBoundingBox(patrol::kBox);
    setHealth(patrol::kHealth);
    spoilLevel = 1;
    acc = 1;
    moveBy<WalkingEnemy>();
    play(walkOrTurnSequence(*this));
}

void PatrolBot::updateSequence() {
    switchTo(walkOrTurnSequence(*this));
}

} // namespace dz
