#pragma once

#include "game/sprite/Sprite.h"

#include <memory>
#include <string_view>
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
    std::shared_ptr<const Sequences> looksOf(std::string_view piece, std::string_view part) const;
    void addPiece(Group& belt, std::shared_ptr<const Sequences> looks, bool isReversed, double x);

    std::vector<AnimatedImage*> pieces_; // the view's children
};

} // namespace dz
