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
    // Read once: the hero may meet the zone in every frame, and many zones at once.
    std::optional<int> directionX_;
    bool ignoresBounce_;
    bool ignoresJump_;
    bool followsHero_;
    bool slides_;
    std::optional<double> minLeft_;
    std::optional<double> minBottom_;
    std::optional<double> maxBottom_;
    std::optional<double> right_;
    std::optional<double> bottom_;
};

} // namespace dz
