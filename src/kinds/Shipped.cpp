#include "kinds/Declarations.h"

namespace dz::kinds {
namespace {

// Read on first use, and in two steps: the world map's check as the game starts needs only what the parts of a map
// hold, and the kinds and scripts wait for the first level. The same text was read by the baker, so it is known to be
// sound.
Declarations& shipped() {
    static Declarations declarations(shippedSources(), Declarations::Reading::MapParts);
    return declarations;
}

} // namespace

const Declarations& shippedDeclarations() {
    Declarations& declarations = shipped();
    declarations.readRest();
    return declarations;
}

const Rules& shippedHolds(MapPart part, bool isChart) {
    return shipped().holds(part, isChart);
}

} // namespace dz::kinds
