#include "game/SpoilDrop.h"

namespace dz {

void dropSpoils(Sprite& /*source*/, const SpoilOptions& /*options*/) {}

} // namespace dz
