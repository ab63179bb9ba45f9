#pragma once

#include "game/LevelScript.h"
#include "platform/display/AnimatedImage.h"

namespace dz {

// The hero spins in from the top of the screen, bounces once and lands in a stance on his start position. Making this
// script also puts the level into full speed.
class LevelStartAnimation final : public LevelScript {
public:
    LevelStartAnimation(Level& owner, ScriptArgs arguments);

    void execute() override;

private:
    std::string sequenceOf(std::string_view stem) const;
    void step();
    void land();
    void onHeroAnimation(const AnimationEvent& event);
    void finish();

    int directionX_;
    Vec2 start_;
    bool isBounce_ = false;
};

} // namespace dz
