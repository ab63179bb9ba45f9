#pragma once

#include <vector>

namespace dz {

class AnimatedImage;

// Keeps the images that are playing, in the order they started, so that a frame costs nothing for the others.
class Animator {
public:
    void enlist(AnimatedImage& image);
    void dismiss(AnimatedImage& image);
    void advance(double nowMilliseconds);

private:
    void compact();

    std::vector<AnimatedImage*> images_; // null where one was dismissed
};

} // namespace dz
