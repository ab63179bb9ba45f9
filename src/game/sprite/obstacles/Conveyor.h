#pragma once

#include "game/sprite/Sprite.h"

#include <vector>

namespace dz {

// A solid belt, one tile high, that carries the hero and whatever has been dropped on it.
class Conveyor final : public Sprite {
public:
    Conveyor(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override;
    void onPause() override;
    void onUnpause() override;

private:
    void addPiece(Group& belt, std::string_view part, double x);

    std::vector<AnimatedImage*> pieces_; // the view's children
};

} // namespace dz
