#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

// A point that the hero can swing from. Its picture is a tile.
class GrappleAnchor final : public Sprite {
public:
    GrappleAnchor(Level& level, const ObjectRecord& object) : Sprite(level, "grappleAnchor", object) {}
};

// The zone in which the grapple reaches an anchor: the one it overlaps, or of those the one called "anchorName".
class GrappleTrigger final : public Sprite {
public:
    struct Anchor {
        Vec2 levelPos; // where the cable hangs from
        std::string name;
        // The swing's range in degrees, where the anchor limits it.
        std::optional<double> minAngle;
        std::optional<double> maxAngle;
    };

    GrappleTrigger(Level& level, const ObjectRecord& object);

    // Found in the first update, if there is one. A platform that carries the anchor keeps its position up to date.
    std::optional<Anchor> anchor;
    // A closed roof is in the way.
    bool isOff = false;

    void update() override;
    void onOpen() { isOff = false; }
    void onClose() { isOff = true; }
};

} // namespace dz
