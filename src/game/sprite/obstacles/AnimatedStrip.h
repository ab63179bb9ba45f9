#pragma once

#include "platform/display/AnimatedImage.h"
#include "platform/display/Group.h"

#include <string_view>
#include <vector>

namespace dz {

// A picture of any length, made of equal pieces that animate in step. It is centred on its origin.
class AnimatedStrip final : public Group {
public:
    // `step` leads from one piece to the next. There is at least one piece.
    AnimatedStrip(Runtime& runtime, Sequences sequences, int count, Vec2 step);

    // Stands for them all, for reading the frame and hearing the events.
    AnimatedImage& lead() const { return *pieces_.back(); }

    void setSequence(std::string_view name);
    void play();
    void pause();

private:
    std::vector<AnimatedImage*> pieces_;
};

} // namespace dz
