#pragma once

#include "game/sprite/Sprite.h"
#include "game/sprite/util/ZoneFollower.h"

namespace dz {

// A zone that gives the "custom" camera a new height, in every frame in which the hero moves through it.
class CameraChange final : public Sprite {
public:
    CameraChange(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;

private:
    bool heeds(const Player& hero) const;
    // None when the zone lacks the numbers that its mode needs.
    std::optional<CameraTarget> targetFor() const;

    // "calc" in place of a left row: the row that the hero enters the zone at, taken once.
    std::optional<double> left_;
    bool calculatesLeft_;
};

} // namespace dz
