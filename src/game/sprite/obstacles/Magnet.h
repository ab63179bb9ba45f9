#pragma once

#include "game/sprite/Sprite.h"

namespace dz {

enum class MagnetSide { Top, Bottom, Left, Right };

// What a beam does: a pair of heads draws the hero to its middle, a single one moves him one way.
enum class MagnetPull { None, ToMiddleRow, ToMiddleColumn, Up, Down, Left, Right };

// Builds a beam and its one or two heads from one map object.
class MagnetFactory final : public Sprite {
public:
    MagnetFactory(Level& level, const ObjectRecord& object);
};

// The field of a magnet, which moves the hero and nothing else. It pulls the same whether or not it shows.
class MagnetBeam final : public Sprite {
public:
    struct Field {
        bool isVertical;
        MagnetPull pull;
        bool isShown;
    };

    MagnetBeam(Level& level, const ObjectRecord& object, Field field = {});

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;

private:
    void lift(Player& hero) const;

    MagnetPull pull_;
};

// One head of a magnet: a solid block on that side of the map object.
class Magnet final : public Sprite {
public:
    Magnet(Level& level, const ObjectRecord& object, MagnetSide side);

    void onCollision(Player& /*hero*/, const Contact& /*contact*/) override {}
};

} // namespace dz
