#pragma once

#include <string>

namespace dz {

class Item;
class Sprite;

struct SpoilOptions {
    bool delayDrop = false;
    // Something from this source has been picked up before, so there is a drop of water at most.
    bool spoilCollected = false;
    std::string namePrefix;
};

// Drops the loot of the sprite's `spoilLevel` where it stands. Answers the last piece; null when there is none, or none
// yet.
Item* dropSpoils(Sprite& source, const SpoilOptions& options);

} // namespace dz
