#pragma once

#include "game/ControlTarget.h"
#include "game/sprite/Sprite.h"

namespace dz {

// While the hero stands at it, the jump button opens it. Once one of its spoils has been picked up it stays open for
// the rest of the attempt.
class TreasureChest final : public Sprite {
public:
    TreasureChest(Level& level, const ObjectRecord& object);

    void onCollision(Player& hero, const Contact& contact) override;
    void offCollision() override { hidePrompt(); }

private:
    // A class of its own, so that a chest can tell its hold on the jump button from anybody else's.
    struct Opener {
        TreasureChest* chest;
        void operator()(ButtonPhase phase) const;
    };

    void destroySprite() override { releaseJumpButton(); }
    void open();
    void hidePrompt();
    void releaseJumpButton();

    std::string namePrefix_;
    AnimatedImage* prompt_ = nullptr;
};

} // namespace dz
